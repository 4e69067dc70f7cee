#include "engine/ParticleDescription.h"

#include <cstdlib>
#include <map>
#include <pugixml.hpp>

#include "engine/Assets.h"
#include "engine/Warnings.h"

namespace engine {
namespace {

using Values = std::map<std::string, std::string>;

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

class Reader {
 public:
  explicit Reader(const Values& values) : values_(values) {}

  bool has(const std::string& key) const { return values_.contains(key); }
  float number(const std::string& key, float fallback) const {
    auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    char* end = nullptr;
    const double value = std::strtod(found->second.c_str(), &end);
    return end == found->second.c_str() ? fallback : static_cast<float>(value);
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
  const Values& values_;
};

}  // namespace

std::optional<ParticleDescription> ParticleDescription::parse(const std::vector<unsigned char>& bytes) {
  auto values = readDictionary(bytes);
  if (!values) return std::nullopt;
  const Reader in(*values);
  if (!in.has("maxParticles") || !in.has("particleLifespan") || in.text("textureFileName").empty()) {
    return std::nullopt;
  }
  ParticleDescription d;
  d.mode = in.number("emitterType", 0) == 1 ? Mode::Radius : Mode::Gravity;
  d.maxParticles = static_cast<int>(in.number("maxParticles", 0));
  d.duration = in.number("duration", -1);
  d.life = in.number("particleLifespan", 1);
  d.lifeVariance = in.number("particleLifespanVariance", 0);
  d.angle = in.number("angle", 90);
  d.angleVariance = in.number("angleVariance", 0);
  d.sourceVariance = {in.number("sourcePositionVariancex", 0), in.number("sourcePositionVariancey", 0)};
  d.startSize = in.number("startParticleSize", 16);
  d.startSizeVariance = in.number("startParticleSizeVariance", 0);
  d.endSize = in.number("finishParticleSize", -1);
  d.endSizeVariance = in.number("finishParticleSizeVariance", 0);
  d.startSpin = in.number("rotationStart", 0);
  d.startSpinVariance = in.number("rotationStartVariance", 0);
  d.endSpin = in.number("rotationEnd", 0);
  d.endSpinVariance = in.number("rotationEndVariance", 0);
  d.startColor = in.color("startColor", d.startColor);
  d.startColorVariance = in.color("startColorVariance", d.startColorVariance);
  d.endColor = in.color("finishColor", d.endColor);
  d.endColorVariance = in.color("finishColorVariance", d.endColorVariance);
  d.gravity = {in.number("gravityx", 0), in.number("gravityy", 0)};
  d.speed = in.number("speed", 0);
  d.speedVariance = in.number("speedVariance", 0);
  d.radialAccel = in.number("radialAcceleration", 0);
  d.radialAccelVariance = in.number("radialAccelVariance", 0);
  d.tangentialAccel = in.number("tangentialAcceleration", 0);
  d.tangentialAccelVariance = in.number("tangentialAccelVariance", 0);
  d.startRadius = in.number("maxRadius", 0);
  d.startRadiusVariance = in.number("maxRadiusVariance", 0);
  d.endRadius = in.number("minRadius", 0);
  d.endRadiusVariance = in.number("minRadiusVariance", 0);
  d.rotatePerSecond = in.number("rotatePerSecond", 0);
  d.rotatePerSecondVariance = in.number("rotatePerSecondVariance", 0);
  d.blendSource = static_cast<int>(in.number("blendFuncSource", 770));
  d.blendDestination = static_cast<int>(in.number("blendFuncDestination", 771));
  d.textureFile = in.text("textureFileName");
  if (d.maxParticles < 0 || !(d.life >= 0)) return std::nullopt;
  return d;
}

std::shared_ptr<const ParticleDescription> ParticleDescription::load(const std::string& file) {
  static std::map<std::string, std::shared_ptr<const ParticleDescription>> loaded;
  const std::string key = (Assets::folder() / file).string();
  if (auto found = loaded.find(key); found != loaded.end()) return found->second;
  std::shared_ptr<const ParticleDescription> description;
  if (auto bytes = Assets::read(file)) {
    if (auto parsed = parse(*bytes)) {
      description = std::make_shared<const ParticleDescription>(std::move(*parsed));
    } else {
      Warnings::once("particles:" + key,
                     "particle description \"" + file + "\" is not a usable property list; it emits nothing");
    }
  }
  loaded.emplace(key, description);
  return description;
}

}  // namespace engine
