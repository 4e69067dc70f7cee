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

double picturePixels(const engine::Texture& texture) {
  return static_cast<double>(texture.width()) * texture.height();
}

}  // namespace

DecodeAhead::DecodeAhead(Upload upload, Clock now, std::uint64_t countsPerSecond, Pieces pieces)
    : pieces_(pieces),
      upload_(std::move(upload)),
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
// whose estimate outgrew the spare time still gets done. A picture from elsewhere
// is taken and uploaded in one slice, costed like an upload.
void DecodeAhead::workUntil(std::uint64_t deadline) {
  for (bool first = true; !done(); first = false) {
    const std::uint64_t start = now_();
    // An upload next: one decoded here, or else a picture that arrived from elsewhere.
    double pixels = 0;
    const bool uploading = !toUpload_.empty() ? (pixels = picturePixels(*toUpload_.front()), true)
                                              : arrivalWaiting(pixels);
    if (!uploading && current_ == nullptr && pending_.empty()) return;  // waiting for arrivals
    const auto cost = uploading ? uploadEstimate(pixels) : static_cast<std::uint64_t>(stepEstimate_);
    if (start >= deadline || (!first && start + cost > deadline)) return;
    if (!uploading) {
      decodeStep();
      stepEstimate_ = learn(stepEstimate_, static_cast<double>(now_() - start));
      continue;
    }
    if (toUpload_.empty()) takeArrival();
    if (!toUpload_.empty()) uploadNext();
    // Small uploads are mostly fixed cost: only big ones tell the cost of a pixel.
    const double taken = static_cast<double>(now_() - start);
    if (pixels >= kPixelsToLearnFrom) uploadCountsPerPixel_ = learn(uploadCountsPerPixel_, taken / pixels);
  }
}

std::uint64_t DecodeAhead::uploadEstimate(double pixels) const {
  return static_cast<std::uint64_t>(uploadCountsPerPixel_ * pixels);
}

bool DecodeAhead::arrivalWaiting(double& pixels) {
  while (arrivals_) {
    int width = 0, height = 0;
    switch (arrivals_->next(width, height)) {
      case Arrivals::Next::Nothing:
        return false;
      case Arrivals::Next::Picture:
        pixels = static_cast<double>(width) * height;
        return true;
      case Arrivals::Next::Stopped:
        // What it did not bring is decoded here, in the queue's order.
        arrivals_ = nullptr;
        pending_.insert(pending_.begin(), leftElsewhere_.begin(), leftElsewhere_.end());
        leftElsewhere_.clear();
        break;
      case Arrivals::Next::Finished:
        arrivals_ = nullptr;
        leftElsewhere_.clear();
        break;
    }
  }
  return false;
}

void DecodeAhead::takeArrival() {
  auto texture = arrivals_->take();
  if (!texture) return;
  const std::string name = texture->name();
  keep(name, std::move(texture));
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
    // Pictures are kept aside while they come from elsewhere, in case it stops early.
    if (arrivals_) {
      leftElsewhere_.push_back(std::move(name));
      continue;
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
    if (pieces_ == Pieces::Whole) {
      decodeWhole(name, *bytes);
      return;
    }
    currentName_ = std::move(name);
    current_ = std::make_unique<ProgressivePicture>(currentName_, std::move(*bytes));
  }
}

void DecodeAhead::decodeWhole(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  std::string problem;
  keep(name, engine::Texture::decode(name, bytes, problem));
}

// A decoded picture joins the cache and waits for its upload; one a scene asked
// for meanwhile is dropped, one over the budget stops decoding ahead, here and
// elsewhere.
void DecodeAhead::keep(const std::string& name, std::shared_ptr<engine::Texture> texture) {
  engine::TextureCache& cache = engine::TextureCache::instance();
  if (!texture || cache.contains(name)) return;
  if (!cache.adopt(name, texture)) {
    stop();
    return;
  }
  toUpload_.push_back(std::move(texture));
}

// A particle description, parsed now so the scene that starts its emitter does
// not, and its picture next.
void DecodeAhead::readParticles(const std::string& name) {
  const auto description = engine::ParticleDescription::load(name);
  if (description && !description->textureFile.empty()) pending_.push_front(description->textureFile);
}

void DecodeAhead::stop() {
  pending_.clear();
  leftElsewhere_.clear();
  current_.reset();
  if (arrivals_) arrivals_->close();
  arrivals_ = nullptr;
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
  // A scene may have asked for it, or filled the budget, meanwhile.
  keep(currentName_, std::move(texture));
}

void DecodeAhead::uploadNext() {
  std::shared_ptr<engine::Texture> texture = std::move(toUpload_.front());
  toUpload_.pop_front();
  upload_(texture);
}
