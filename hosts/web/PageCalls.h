#pragma once

// What page.js and decoding.js offer the host.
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

// The page's decoding worker (WorkerArrivals): whether the page has one, then
// what is at the head of what it posted: 0 nothing yet, 1 a picture (its size
// and the bytes of its name), 2 the worker finished, 3 it stopped early.
int pellinqua_page_decodes_elsewhere();
int pellinqua_page_next_picture(int* width, int* height, int* nameBytes);
// Copies the picture at the head (name with its ending zero, straight RGBA) and lets it go.
void pellinqua_page_take_picture(char* name, unsigned char* pixels);
// Stops the worker; nothing more arrives.
void pellinqua_page_close_pictures();
// In the decoding worker: posts one decoded picture (straight RGBA) to the page.
void pellinqua_worker_post_picture(const char* name, int width, int height, const unsigned char* pixels);
}
