#include "engine/ParticleDescription.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <pugixml.hpp>

#include "engine/Assets.h"
#include "engine/Warnings.h"

namespace engine {
namespace {

using Values = std::map<std::string, std::string>;

std::string joined(const std::vector<std::string>& items) {
  std::string all;
  for (const std::string& item : items) all += (all.empty() ? "" : ", ") + item;
  return all;
}

// GL's enums, the blend factors among them, are 16-bit values.
constexpr int kMaxGlEnum = 0xffff;

// Beyond what any screen could show, in design units (the grid is 1024 x 768): a
// particle ten times the grid's width, or a position or radius that far out; a
// speed that crosses the grid a hundred times a second, or gains that much speed
// each second. Past these a value is a slip, and drawing it would only carry
// numbers out to where they stop being numbers.
constexpr float kLargestSize = 10240;
constexpr float kFarthest = 10240;
constexpr float kFastest = 102400;
constexpr float kLargestAcceleration = 102400;

// Reads the top-level dictionary: key, then a value element (real, integer,
// string, true or false).
std::optional<Values> readDictionary(const std::vector<unsigned char>& bytes) {
  pugi::xml_document document;
  if (!document.load_buffer(bytes.data(), bytes.size())) return std::nullopt;
  pugi::xml_node dict = document.child("plist").child("dict");
  if (!dict) return std::nullopt;
  Values values;
  for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
    pugi::xml_node value = key.next_sibling();
    if (!value) break;
    const std::string type = value.name();
    const bool isFlag = type == "true" || type == "false";
    values.insert_or_assign(key.text().get(),
                            isFlag ? std::string(type == "true" ? "1" : "0") : std::string(value.text().get()));
  }
  return values;
}

// Reads values by key. A value that is not a finite number in the range its field
// takes is noted as unusable and its default used instead.
class Reader {
 public:
  Reader(const Values& values, std::vector<std::string>& unusable) : values_(values), unusable_(unusable) {}

  bool has(const std::string& key) const { return values_.contains(key); }
  float number(const std::string& key, float fallback) const {
    return within(key, fallback, std::numeric_limits<float>::max());
  }
  // A value from -limit to limit.
  float within(const std::string& key, float fallback, float limit) const {
    return static_cast<float>(checked(key, fallback, -limit, limit));
  }
  Vec2 point(const std::string& prefix, float limit) const {
    return {within(prefix + "x", 0, limit), within(prefix + "y", 0, limit)};
  }
  // Whole-number fields (a count, GL enums): the fraction is dropped once the value
  // is known to fit.
  int whole(const std::string& key, int fallback, int low, int high) const {
    return static_cast<int>(checked(key, fallback, low, high));
  }
  std::string text(const std::string& key) const {
    auto found = values_.find(key);
    return found == values_.end() ? std::string() : found->second;
  }
  ColorRange color(const std::string& prefix, const ColorRange& fallback) const {
    return {number(prefix + "Red", fallback.r), number(prefix + "Green", fallback.g),
            number(prefix + "Blue", fallback.b), number(prefix + "Alpha", fallback.a)};
  }

 private:
  double checked(const std::string& key, double fallback, double low, double high) const {
    auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    const char* start = found->second.c_str();
    char* end = nullptr;
    const double value = std::strtod(start, &end);
    if (end != start && std::isfinite(value) && value >= low && value <= high) return value;
    unusable_.push_back(key + " \"" + found->second + "\"");
    return fallback;
  }

  const Values& values_;
  std::vector<std::string>& unusable_;
};

}  // namespace

std::optional<ParticleDescription> ParticleDescription::parse(const std::vector<unsigned char>& bytes,
                                                              std::vector<std::string>& unusable) {
  auto values = readDictionary(bytes);
  if (!values) return std::nullopt;
  const Reader in(*values, unusable);
  if (!in.has("maxParticles") || !in.has("particleLifespan") || in.text("textureFileName").empty()) {
    return std::nullopt;
  }
  ParticleDescription d;
  d.mode = in.number("emitterType", 0) == 1 ? Mode::Radius : Mode::Gravity;
  d.maxParticles = in.whole("maxParticles", 0, 0, std::numeric_limits<int>::max());
  d.duration = in.number("duration", -1);
  d.life = in.number("particleLifespan", 1);
  d.lifeVariance = in.number("particleLifespanVariance", 0);
  d.angle = in.number("angle", 90);
  d.angleVariance = in.number("angleVariance", 0);
  d.sourceVariance = in.point("sourcePositionVariance", kFarthest);
  d.startSize = in.within("startParticleSize", 16, kLargestSize);
  d.startSizeVariance = in.within("startParticleSizeVariance", 0, kLargestSize);
  d.endSize = in.within("finishParticleSize", -1, kLargestSize);
  d.endSizeVariance = in.within("finishParticleSizeVariance", 0, kLargestSize);
  d.startSpin = in.number("rotationStart", 0);
  d.startSpinVariance = in.number("rotationStartVariance", 0);
  d.endSpin = in.number("rotationEnd", 0);
  d.endSpinVariance = in.number("rotationEndVariance", 0);
  d.startColor = in.color("startColor", d.startColor);
  d.startColorVariance = in.color("startColorVariance", d.startColorVariance);
  d.endColor = in.color("finishColor", d.endColor);
  d.endColorVariance = in.color("finishColorVariance", d.endColorVariance);
  d.gravity = in.point("gravity", kLargestAcceleration);
  d.speed = in.within("speed", 0, kFastest);
  d.speedVariance = in.within("speedVariance", 0, kFastest);
  d.radialAccel = in.within("radialAcceleration", 0, kLargestAcceleration);
  d.radialAccelVariance = in.within("radialAccelVariance", 0, kLargestAcceleration);
  d.tangentialAccel = in.within("tangentialAcceleration", 0, kLargestAcceleration);
  d.tangentialAccelVariance = in.within("tangentialAccelVariance", 0, kLargestAcceleration);
  d.startRadius = in.within("maxRadius", 0, kFarthest);
  d.startRadiusVariance = in.within("maxRadiusVariance", 0, kFarthest);
  d.endRadius = in.within("minRadius", 0, kFarthest);
  d.endRadiusVariance = in.within("minRadiusVariance", 0, kFarthest);
  d.rotatePerSecond = in.number("rotatePerSecond", 0);
  d.rotatePerSecondVariance = in.number("rotatePerSecondVariance", 0);
  d.blendSource = in.whole("blendFuncSource", d.blendSource, 0, kMaxGlEnum);
  d.blendDestination = in.whole("blendFuncDestination", d.blendDestination, 0, kMaxGlEnum);
  d.textureFile = in.text("textureFileName");
  if (!(d.life >= 0)) return std::nullopt;
  return d;
}

std::shared_ptr<const ParticleDescription> ParticleDescription::load(const std::string& file) {
  static std::map<std::string, std::shared_ptr<const ParticleDescription>> loaded;
  const std::string key = (Assets::folder() / file).string();
  if (auto found = loaded.find(key); found != loaded.end()) return found->second;
  std::shared_ptr<const ParticleDescription> description;
  if (auto bytes = Assets::read(file)) {
    std::vector<std::string> unusable;
    auto parsed = parse(*bytes, unusable);
    const std::string subject = "particles:" + key;
    if (!parsed) {
      Warnings::once(subject, "particle description \"" + file + "\" is not a usable property list; it emits nothing");
    } else {
      if (!unusable.empty()) {
        Warnings::once(subject, "particle description \"" + file +
                                    "\" has values that are not usable numbers or lie beyond what a screen can show (" +
                                    joined(unusable) + "); their defaults are used");
      }
      description = std::make_shared<const ParticleDescription>(std::move(*parsed));
    }
  }
  loaded.emplace(key, description);
  return description;
}

}  // namespace engine
