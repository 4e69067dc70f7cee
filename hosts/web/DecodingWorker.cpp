#include "hosts/web/DecodingWorker.h"

#include <emscripten.h>

#include <vector>

#include "engine/Assets.h"
#include "engine/Texture.h"
#include "hosts/web/PageCalls.h"
#include "screens/ScreenTable.h"

namespace {

void postToPage(const std::shared_ptr<engine::Texture>& texture) {
  pellinqua_worker_post_picture(texture->name().c_str(), texture->width(), texture->height(),
                                texture->pixels().data());
  texture->releasePixels();
}

std::uint64_t nowMicroseconds() { return static_cast<std::uint64_t>(emscripten_get_now() * 1000.0); }

}  // namespace

DecodingWorker::DecodingWorker() : ahead_(postToPage, nowMicroseconds, 1'000'000, DecodeAhead::Pieces::Whole) {
  engine::Assets::setFolder(PELLINQUA_DEFAULT_ASSETS);
  std::vector<const char*> first(ScreenTable::shownAtLaunch().begin(), ScreenTable::shownAtLaunch().end());
  first.insert(first.end(), ScreenTable::shownFirst().begin(), ScreenTable::shownFirst().end());
  ahead_.queuePack(first);
}

bool DecodingWorker::decodeFor(double milliseconds) {
  ahead_.workUntil(nowMicroseconds() + static_cast<std::uint64_t>(milliseconds * 1000.0));
  return !ahead_.done();
}

// What the worker's script (decoding-worker.js) calls once the wasm has started there.
extern "C" EMSCRIPTEN_KEEPALIVE int pellinqua_worker_decode(double milliseconds) {
  static DecodingWorker worker;
  return worker.decodeFor(milliseconds) ? 1 : 0;
}
