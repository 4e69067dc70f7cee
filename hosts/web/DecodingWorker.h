#pragma once

#include "hosts/common/DecodeAhead.h"

// The game's wasm run a second time, in a worker beside the page, to decode the
// pack's pictures with the engine's own decoder while the page's thread parses,
// launches and plays: the launch's pictures first, then those the screens show
// first, then the rest. Each finished picture is posted to the page (which
// adopts and uploads it) and its pixels let go here. No game runs in the worker.
class DecodingWorker {
 public:
  DecodingWorker();
  // Decodes and posts for about this long; false once every picture is posted.
  bool decodeFor(double milliseconds);

 private:
  DecodeAhead ahead_;
};
