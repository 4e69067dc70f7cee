#include "engine/TextureCache.h"

#include "engine/Assets.h"
#include "engine/Warnings.h"

namespace engine {

TextureCache& TextureCache::instance() {
  static TextureCache cache;
  return cache;
}

std::string TextureCache::keyOf(const std::string& name) { return (Assets::folder() / name).string(); }

std::shared_ptr<Texture> TextureCache::get(const std::string& name) {
  const std::string key = keyOf(name);
  if (auto found = textures_.find(key); found != textures_.end()) return found->second;
  ++decodedOnDemand_;
  std::shared_ptr<Texture> texture;
  if (auto bytes = Assets::read(name)) {
    std::string problem;
    texture = Texture::decode(name, *bytes, problem);
    if (!texture) Warnings::once("broken:" + key, "picture \"" + name + "\" " + problem + "; drawing a placeholder");
  }
  if (!texture) texture = Texture::placeholder(name);
  textures_[key] = texture;
  return texture;
}

bool TextureCache::contains(const std::string& name) const { return textures_.contains(keyOf(name)); }

void TextureCache::adopt(const std::string& name, std::shared_ptr<Texture> texture) {
  if (texture) textures_.try_emplace(keyOf(name), std::move(texture));
}

void TextureCache::clear() {
  textures_.clear();
  decodedOnDemand_ = 0;
}

}  // namespace engine
