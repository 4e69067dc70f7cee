/*
 * Logs ad calls in the order they arrive, each stamped with the director's time at that moment.
 */
#include "hosts/headless/RecordingAdBridge.h"

#include <utility>

#include "engine/Director.h"

void RecordingAdBridge::record(const char* op, int code) {
  calls_.push_back({engine::Director::instance().time(), op, code});
}

void RecordingAdBridge::hideBanner() { record("hideBanner"); }
void RecordingAdBridge::showBanner(int code) { record("showBanner", code); }
void RecordingAdBridge::showBannerAt(int code) { record("showBannerAt", code); }
void RecordingAdBridge::preloadFullScreen() { record("preloadFull"); }
void RecordingAdBridge::showFullScreen() { record("showFull"); }
void RecordingAdBridge::recordExitDialog() { record("exitDialog"); }

// Leaves the log empty, so each call returns only what was recorded since the one before.
std::vector<RecordingAdBridge::Call> RecordingAdBridge::take() { return std::exchange(calls_, {}); }
