#pragma once

// What page.js offers the host.
extern "C" {
// The page's own confirm; 1 when the player wants to leave.
int pellinqua_page_confirm_exit();
// "left" (the player left the game) or "unsupported" (no WebGL): the page says so.
void pellinqua_page_show(const char* state);
// Notes when the first frame was drawn (for the page's tests) and shows the canvas.
void pellinqua_page_first_frame();
// Listens to fingers and the mouse on the canvas (WebInput's entry points).
void pellinqua_page_listen();
// The canvas in CSS pixels as laid out, before any quarter turn: always landscape.
void pellinqua_page_canvas_size(double* width, double* height);
}
