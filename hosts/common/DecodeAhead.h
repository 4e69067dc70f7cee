#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "hosts/common/ProgressivePicture.h"

namespace engine {
class Texture;
}

// Decodes the pictures of the asset pack before any scene asks for them and
// hands each to the host's renderer (the window's, the page's), in slices small
// enough to fit in the time each frame leaves over, on the main thread. Scenes
// then find every picture ready: a first visit costs no more than a second one.
// Game time is not touched, so the frames stay the same bit for bit. It stops at the
// pictures' budget and never lets a picture go to make room.
class DecodeAhead {
 public:
  using Clock = std::function<std::uint64_t()>;
  // Makes the renderer's copy of a decoded picture, unless it has one.
  using Upload = std::function<void(const std::shared_ptr<engine::Texture>&)>;

  DecodeAhead(Upload upload, Clock now, std::uint64_t countsPerSecond);
  ~DecodeAhead();

  // Queues every picture of the asset folder that is not decoded yet, after the
  // names in `first` (what the next screen shows): pictures, and particle
  // descriptions, read ahead with their picture.
  void queuePack(std::span<const char* const> first = {});
  // Works slice by slice while the next slice is expected to end before `deadline`.
  void workUntil(std::uint64_t deadline);
  bool done() const { return !current_ && pending_.empty() && toUpload_.empty(); }

 private:
  void startNext();
  // Leaves the pictures not decoded yet to the scenes that ask for them.
  void stop();
  void readParticles(const std::string& name);
  void decodeStep();
  void uploadNext();
  std::uint64_t uploadEstimate() const;

  Upload upload_;
  Clock now_;
  std::uint64_t countsPerSecond_;
  std::deque<std::string> pending_;
  std::string currentName_;
  std::unique_ptr<ProgressivePicture> current_;
  std::deque<std::shared_ptr<engine::Texture>> toUpload_;
  // What the next decoding slice, and each pixel of the next upload, may cost.
  double stepEstimate_;
  double uploadCountsPerPixel_;
};
