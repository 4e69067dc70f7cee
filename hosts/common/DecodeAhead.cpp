#include "hosts/common/DecodeAhead.h"

#include <algorithm>
#include <utility>

#include "engine/Assets.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace {

// Guesses until the first uploads are measured: four nanoseconds a pixel.
constexpr double kFirstUploadSecondsPerPixel = 4e-9;
constexpr double kPixelsToLearnFrom = 256.0 * 256.0;

// What the next slice may cost: a slower one is believed at once, faster ones
// bring the estimate down slowly, so one slice the machine held up does not
// slow the rest for good.
double learn(double estimate, double measured) {
  return measured >= estimate ? measured : estimate - (estimate - measured) / 8.0;
}

double pixelsOf(const engine::Texture& texture) { return static_cast<double>(texture.width()) * texture.height(); }

}  // namespace

DecodeAhead::DecodeAhead(Decoder decoder, Upload upload, Clock now, std::uint64_t countsPerSecond)
    : decoder_(std::move(decoder)),
      upload_(std::move(upload)),
      now_(std::move(now)),
      countsPerSecond_(std::max<std::uint64_t>(countsPerSecond, 1)),
      decodeCountsPerWork_(decoder_.firstSecondsPerWork * static_cast<double>(countsPerSecond_)),
      uploadCountsPerPixel_(kFirstUploadSecondsPerPixel * static_cast<double>(countsPerSecond_)) {}

DecodeAhead::~DecodeAhead() = default;

void DecodeAhead::queuePack() {
  for (std::string& name : engine::Assets::pictureNames()) {
    if (!engine::TextureCache::instance().contains(name)) pending_.push_back(std::move(name));
  }
}

// The first slice of a call always runs while the deadline is ahead, so a slice
// whose estimate outgrew the spare time still gets done.
void DecodeAhead::workUntil(std::uint64_t deadline) {
  for (bool first = true;; first = false) {
    // Reading a file is cheap beside decoding it: it is not a slice of its own.
    if (!current_ && toUpload_.empty()) startNext();
    if (done()) return;
    const std::uint64_t start = now_();
    if (start >= deadline || (!first && start + nextCost() > deadline)) return;
    if (!toUpload_.empty()) {
      const double pixels = pixelsOf(*toUpload_.front());
      uploadNext();
      const double taken = static_cast<double>(now_() - start);
      if (pixels >= kPixelsToLearnFrom) uploadCountsPerPixel_ = learn(uploadCountsPerPixel_, taken / pixels);
    } else {
      const double work = current_->nextStepWork();
      decodeStep();
      const double taken = static_cast<double>(now_() - start);
      if (work >= decoder_.workToLearnFrom) decodeCountsPerWork_ = learn(decodeCountsPerWork_, taken / work);
    }
  }
}

std::uint64_t DecodeAhead::nextCost() const {
  if (!toUpload_.empty()) return static_cast<std::uint64_t>(uploadCountsPerPixel_ * pixelsOf(*toUpload_.front()));
  return static_cast<std::uint64_t>(decodeCountsPerWork_ * current_->nextStepWork());
}

void DecodeAhead::startNext() {
  while (!pending_.empty() && !current_) {
    std::string name = std::move(pending_.front());
    pending_.pop_front();
    // A scene may have asked for it meanwhile; then it is decoded already.
    if (engine::TextureCache::instance().contains(name)) continue;
    // What cannot be read is left to the scene that asks for it, which warns.
    if (auto bytes = engine::Assets::read(name)) {
      currentName_ = name;
      current_ = decoder_.open(std::move(name), std::move(*bytes));
    }
  }
}

// One slice of the current picture; a finished one joins the engine's pictures
// and waits for its upload.
void DecodeAhead::decodeStep() {
  if (current_->step()) return;
  if (auto texture = current_->take(); texture && !engine::TextureCache::instance().contains(currentName_)) {
    engine::TextureCache::instance().adopt(currentName_, texture);
    toUpload_.push_back(std::move(texture));
  }
  current_.reset();
}

void DecodeAhead::uploadNext() {
  std::shared_ptr<engine::Texture> texture = std::move(toUpload_.front());
  toUpload_.pop_front();
  upload_(texture);
}
