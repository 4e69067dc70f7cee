/*
 * Turns SDL window and app events into background and foreground calls on the application.
 * Minimising and focus are kept as separate flags, and the application counts as away while either
 * says so.
 */
#include "hosts/desktop/AppLifecycle.h"

void AppLifecycle::handle(const SDL_Event& event) {
  if (event.type == SDL_WINDOWEVENT) {
    handleWindow(event.window);
  } else if (event.type == SDL_APP_WILLENTERBACKGROUND) {
    change(minimised_, true);
  } else if (event.type == SDL_APP_DIDENTERFOREGROUND) {
    change(minimised_, false);
  }
}

void AppLifecycle::handleWindow(const SDL_WindowEvent& window) {
  switch (window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      change(minimised_, true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      change(minimised_, false);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      change(focused_, false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      change(focused_, true);
      break;
    default:
      break;
  }
}

void AppLifecycle::change(bool& flag, bool value) {
  const bool wasAway = inBackground();
  flag = value;
  // Losing focus and then being minimised tells the application once, at the first event; a
  // restore without focus tells it nothing yet.
  if (inBackground() == wasAway) return;
  if (inBackground()) {
    application_.enteredBackground();
  } else {
    application_.returningToForeground();
  }
}
