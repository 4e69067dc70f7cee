#pragma once

#include <memory>

#include "hosts/common/DecodeAhead.h"

// What the page's decoding worker has posted (decoding.js keeps it in arrival
// order), taken one picture at a time into the engine's pictures.
class WorkerArrivals : public DecodeAhead::Arrivals {
 public:
  // Whether the page decodes its pictures in a worker.
  static bool pageHasWorker();

  Next next(int& width, int& height) override;
  std::shared_ptr<engine::Texture> take() override;
  void close() override;

 private:
  int width_ = 0;
  int height_ = 0;
  int nameBytes_ = 0;
};
