#include "hosts/common/DecodeAhead.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/Assets.h"
#include "engine/ParticleDescription.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace {

// Guesses until the first slices are measured: half a millisecond a slice, four
// nanoseconds a pixel uploaded.
constexpr double kFirstStepSeconds = 0.0005;
constexpr double kFirstUploadSecondsPerPixel = 4e-9;
constexpr double kPixelsToLearnFrom = 256.0 * 256.0;
constexpr std::string_view kParticlesSuffix = ".plist";

// What the next slice may cost: a slower one is believed at once, faster ones
// bring the estimate down slowly, so one slice the machine held up does not
// slow the rest for good.
double learn(double estimate, double measured) {
  return measured >= estimate ? measured : estimate - (estimate - measured) / 8.0;
}

}  // namespace

DecodeAhead::DecodeAhead(Upload upload, Clock now, std::uint64_t countsPerSecond)
    : upload_(std::move(upload)),
      now_(std::move(now)),
      countsPerSecond_(std::max<std::uint64_t>(countsPerSecond, 1)),
      stepEstimate_(kFirstStepSeconds * static_cast<double>(countsPerSecond_)),
      uploadCountsPerPixel_(kFirstUploadSecondsPerPixel * static_cast<double>(countsPerSecond_)) {}

DecodeAhead::~DecodeAhead() = default;

void DecodeAhead::queuePack(std::span<const char* const> first) {
  pending_.assign(first.begin(), first.end());
  for (std::string& name : engine::Assets::pictureNames()) {
    if (std::find(first.begin(), first.end(), name) == first.end()) pending_.push_back(std::move(name));
  }
}

// The first slice of a call always runs while the deadline is ahead, so a slice
// whose estimate outgrew the spare time still gets done.
void DecodeAhead::workUntil(std::uint64_t deadline) {
  for (bool first = true; !done(); first = false) {
    const std::uint64_t start = now_();
    const bool uploading = !toUpload_.empty();
    const auto cost = uploading ? uploadEstimate() : static_cast<std::uint64_t>(stepEstimate_);
    if (start >= deadline || (!first && start + cost > deadline)) return;
    if (uploading) {
      const double pixels = static_cast<double>(toUpload_.front()->width()) * toUpload_.front()->height();
      uploadNext();
      // Small uploads are mostly fixed cost: only big ones tell the cost of a pixel.
      const double taken = static_cast<double>(now_() - start);
      if (pixels >= kPixelsToLearnFrom) uploadCountsPerPixel_ = learn(uploadCountsPerPixel_, taken / pixels);
    } else {
      decodeStep();
      stepEstimate_ = learn(stepEstimate_, static_cast<double>(now_() - start));
    }
  }
}

std::uint64_t DecodeAhead::uploadEstimate() const {
  const auto& next = *toUpload_.front();
  return static_cast<std::uint64_t>(uploadCountsPerPixel_ * next.width() * next.height());
}

void DecodeAhead::startNext() {
  while (!pending_.empty() && !current_) {
    std::string name = std::move(pending_.front());
    pending_.pop_front();
    // A scene may have asked for it meanwhile; then it is decoded already.
    if (engine::TextureCache::instance().contains(name)) continue;
    if (name.ends_with(kParticlesSuffix)) {
      readParticles(name);
      return;
    }
    // What cannot be read is left to the scene that asks for it, which warns.
    auto bytes = engine::Assets::read(name);
    if (!bytes) continue;
    // At the budget decoding ahead stops: what is left is decoded when a scene asks.
    int width = 0, height = 0;
    if (engine::Texture::readSize(*bytes, width, height) &&
        !engine::TextureCache::instance().hasRoomFor(width, height)) {
      stop();
      return;
    }
    currentName_ = std::move(name);
    current_ = std::make_unique<ProgressivePicture>(currentName_, std::move(*bytes));
  }
}

// A particle description, parsed now so the scene that starts its emitter does
// not, and its picture next.
void DecodeAhead::readParticles(const std::string& name) {
  const auto description = engine::ParticleDescription::load(name);
  if (description && !description->textureFile.empty()) pending_.push_front(description->textureFile);
}

void DecodeAhead::stop() {
  pending_.clear();
  current_.reset();
}

// One slice: opening the next file, or one piece of the current one.
void DecodeAhead::decodeStep() {
  if (!current_) {
    startNext();
    return;
  }
  if (current_->step()) return;
  auto texture = current_->take();
  current_.reset();
  engine::TextureCache& cache = engine::TextureCache::instance();
  if (!texture || cache.contains(currentName_)) return;
  // A scene may have filled the budget meanwhile.
  if (!cache.adopt(currentName_, texture)) {
    stop();
    return;
  }
  toUpload_.push_back(std::move(texture));
}

void DecodeAhead::uploadNext() {
  std::shared_ptr<engine::Texture> texture = std::move(toUpload_.front());
  toUpload_.pop_front();
  upload_(texture);
}
