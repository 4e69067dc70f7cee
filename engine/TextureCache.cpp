/*
 * Keeps decoded pictures by path and weighs their total cost against a fixed budget. get() looks
 * in the map first and otherwise decodes, with makeRoom called from inside the decoder once the
 * size is known. adopt() takes finished pictures but evicts nothing.
 */
#include "engine/TextureCache.h"

#include <algorithm>

#include "engine/Assets.h"
#include "engine/Warnings.h"

namespace engine {

TextureCache& TextureCache::instance() {
  static TextureCache cache;
  return cache;
}

// The folder is part of the key, so the same name in another asset folder is a separate entry.
std::string TextureCache::keyOf(const std::string& name) { return (Assets::folder() / name).string(); }

std::size_t TextureCache::costOf(const Texture& texture) const {
  // The larger count wins: a 1024 x 1024 picture with one copy so far but two expected costs 8 MB.
  return texture.bytes() * std::max(texture.copies(), copiesPerPicture_);
}

std::size_t TextureCache::bytesHeld() const {
  std::size_t held = 0;
  for (const auto& [key, texture] : textures_) held += costOf(*texture);
  return held;
}

std::string TextureCache::overBudget() const {
  return "would pass the " + std::to_string(kBudgetBytes >> 20) + " MB that all pictures may take together";
}

// A picture no node holds is held by the cache alone. Placeholders stay: they
// are small, and a picture once refused is not tried again.
std::string TextureCache::makeRoom(std::size_t bytes) {
  const std::size_t wanted = costOf(bytes);
  // Refused before the loop, so a picture that could never fit evicts nothing.
  if (wanted > kBudgetBytes) return overBudget();
  std::size_t held = bytesHeld();
  for (auto it = textures_.begin(); held + wanted > kBudgetBytes && it != textures_.end();) {
    // A count of 1 means the map is the sole owner. Eviction follows key order, not age, and stops
    // as soon as the new picture fits.
    if (it->second.use_count() == 1 && !it->second->isPlaceholder()) {
      held -= costOf(*it->second);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  return held + wanted <= kBudgetBytes ? "" : overBudget();
}

std::shared_ptr<Texture> TextureCache::get(const std::string& name) {
  const std::string key = keyOf(name);
  if (auto found = textures_.find(key); found != textures_.end()) return found->second;
  ++decodedOnDemand_;
  std::shared_ptr<Texture> texture;
  if (auto bytes = Assets::read(name)) {
    std::string problem;
    // makeRoom may erase map entries during this call, so no iterator is kept across it and the
    // new entry is stored afterwards.
    texture = Texture::decode(name, *bytes, problem, [this](std::size_t size) { return makeRoom(size); });
    if (!texture) Warnings::once("broken:" + key, "picture \"" + name + "\" " + problem + "; drawing a placeholder");
  }
  if (!texture) texture = Texture::placeholder(name);
  // Placeholders are stored too, so later requests neither read the file nor decode again.
  textures_[key] = texture;
  return texture;
}

bool TextureCache::contains(const std::string& name) const { return textures_.contains(keyOf(name)); }

bool TextureCache::hasRoomFor(int width, int height) const {
  return bytesHeld() + costOf(Texture::bytesFor(width, height)) <= kBudgetBytes;
}

bool TextureCache::adopt(const std::string& name, std::shared_ptr<Texture> texture) {
  if (!texture || !hasRoomFor(texture->width(), texture->height())) return false;
  // An existing entry is kept and the result is still true.
  textures_.try_emplace(keyOf(name), std::move(texture));
  return true;
}

void TextureCache::clear() {
  textures_.clear();
  decodedOnDemand_ = 0;
}

}  // namespace engine
