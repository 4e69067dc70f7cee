#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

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

  // Pictures another thread decodes (the page's worker), in arrival order.
  class Arrivals {
   public:
    enum class Next { Nothing, Picture, Finished, Stopped };
    virtual ~Arrivals() = default;
    // What is at the head of what has arrived; for a picture, its size.
    virtual Next next(int& width, int& height) = 0;
    // Takes the picture at the head, pixels and all, and lets the rest come on.
    virtual std::shared_ptr<engine::Texture> take() = 0;
    // No more is wanted (the pictures' budget is full).
    virtual void close() = 0;
  };

  // Sliced: a picture is decoded over many slices (a thread that also draws);
  // Whole: in one (a thread that does nothing else).
  enum class Pieces { Sliced, Whole };

  DecodeAhead(Upload upload, Clock now, std::uint64_t countsPerSecond, Pieces pieces = Pieces::Sliced);
  ~DecodeAhead();

  // Queues every picture of the asset folder that is not decoded yet, after the
  // names in `first` (what the next screen shows): pictures, and particle
  // descriptions, read ahead with their picture.
  void queuePack(std::span<const char* const> first = {});
  // Works slice by slice while the next slice is expected to end before `deadline`.
  void workUntil(std::uint64_t deadline);
  bool done() const { return !arrivals_ && !current_ && pending_.empty() && toUpload_.empty(); }
  // From now on pictures are taken from `arrivals` (adopted and uploaded, a
  // slice each) instead of decoded here; particle descriptions are still read
  // here. When that thread stops early, the queued pictures not taken yet are
  // decoded here; when it finishes, what it did not bring is left to the scenes.
  void takeFrom(Arrivals& arrivals) { arrivals_ = &arrivals; }
  bool takingFromElsewhere() const { return arrivals_ != nullptr; }

 private:
  void startNext();
  // Leaves the pictures not decoded yet to the scenes that ask for them.
  void stop();
  void readParticles(const std::string& name);
  void decodeStep();
  void uploadNext();
  std::uint64_t uploadEstimate(double pixels) const;
  // Whether a picture from elsewhere is at the head; ends the arrivals that are over.
  bool arrivalWaiting(double& pixels);
  void takeArrival();
  void decodeWhole(const std::string& name, const std::vector<std::uint8_t>& bytes);
  void keep(const std::string& name, std::shared_ptr<engine::Texture> texture);

  Pieces pieces_;
  Upload upload_;
  Clock now_;
  std::uint64_t countsPerSecond_;
  std::deque<std::string> pending_;
  std::deque<std::string> leftElsewhere_;
  std::string currentName_;
  std::unique_ptr<ProgressivePicture> current_;
  std::deque<std::shared_ptr<engine::Texture>> toUpload_;
  // What the next decoding slice, and each pixel of the next upload, may cost.
  double stepEstimate_;
  double uploadCountsPerPixel_;
  Arrivals* arrivals_ = nullptr;
};
