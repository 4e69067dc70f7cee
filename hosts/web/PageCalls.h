#pragma once

// What page.js offers the host.
extern "C" {
// The page's own confirm; 1 when the player wants to leave.
int pellinqua_page_confirm_exit();
// "left" (the player left the game) or "unsupported" (no WebGL): the page says so.
void pellinqua_page_show(const char* state);
// Notes when the first frame was drawn, for the page's tests.
void pellinqua_page_first_frame();
}
