#include "hosts/render/TextureStore.h"

#include "engine/Texture.h"
#include "engine/Warnings.h"

TextureStore::~TextureStore() {
  for (auto& [key, entry] : textures_) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* TextureStore::get(const std::shared_ptr<engine::Texture>& texture) {
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return nullptr;
  auto found = textures_.find(texture.get());
  // An address can come back for a new picture once the old one is gone.
  if (found != textures_.end() && found->second.source.lock() == texture) return found->second.texture;
  if (found != textures_.end()) {
    SDL_DestroyTexture(found->second.texture);
    textures_.erase(found);
  }
  SDL_Texture* made = upload(*texture);
  if (made) textures_.emplace(texture.get(), Entry{texture, made});
  return made;
}

void TextureStore::forgetReleased() {
  std::erase_if(textures_, [](auto& item) {
    if (!item.second.source.expired()) return false;
    SDL_DestroyTexture(item.second.texture);
    return true;
  });
}

SDL_Texture* TextureStore::upload(engine::Texture& source) {
  if (!source.hasPixels()) {
    engine::Warnings::once("texture:" + source.name(),
                           "the pixels of \"" + source.name() + "\" were already let go; it is not drawn");
    return nullptr;
  }
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, source.width(), source.height());
  if (!texture) {
    engine::Warnings::once("texture:" + source.name(),
                           "cannot make a texture of \"" + source.name() + "\": " + SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(texture, nullptr, source.pixels().data(), source.width() * 4);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  ++uploads_;
  if (pixels_ == Pixels::Release) source.releasePixels();
  return texture;
}
