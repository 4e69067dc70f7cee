#include "engine/TextureCache.h"

#include "engine/Assets.h"
#include "engine/Warnings.h"

namespace engine {

TextureCache& TextureCache::instance() {
  static TextureCache cache;
  return cache;
}

std::shared_ptr<Texture> TextureCache::get(const std::string& name) {
  const std::string key = (Assets::folder() / name).string();
  if (auto found = textures_.find(key); found != textures_.end()) return found->second;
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

void TextureCache::clear() { textures_.clear(); }

}  // namespace engine
