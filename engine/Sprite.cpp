/*
 * Shows a picture from the shared texture cache and takes its size from it. The constructor just
 * stores the file name; init() loads it.
 */
#include "engine/Sprite.h"

#include <utility>

#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace engine {

Sprite* Sprite::create() { return createNode<Sprite>(); }

Sprite* Sprite::create(const std::string& imageFile) { return createNode<Sprite>(imageFile); }

Sprite::Sprite() = default;

Sprite::Sprite(std::string imageFile) : imageFile_(std::move(imageFile)) {}

bool Sprite::init() {
  setAnchorPoint({0.5f, 0.5f});
  if (!imageFile_.empty()) setImage(imageFile_);
  return true;
}

void Sprite::setImage(const std::string& imageFile) {
  imageFile_ = imageFile;
  texture_ = TextureCache::instance().get(imageFile);
  // The cache never returns null: a missing file gives the 64 x 64 placeholder, and the sprite
  // takes that size.
  setContentSize({static_cast<float>(texture_->width()), static_cast<float>(texture_->height())});
}

}  // namespace engine
