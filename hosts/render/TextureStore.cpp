/*
 * Supplies the SDL side of the shared texture copies: one function uploads a picture's pixels, the
 * other destroys the texture made from them.
 */
#include "hosts/render/TextureStore.h"

#include "engine/Warnings.h"

TextureStore::TextureStore(SDL_Renderer* renderer, DecodedPixels pixels)
    : TextureCopies([renderer](const engine::Texture& texture) { return upload(renderer, texture); },
                    [](SDL_Texture* texture) { SDL_DestroyTexture(texture); }, pixels) {}

SDL_Texture* TextureStore::upload(SDL_Renderer* renderer, const engine::Texture& source) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, source.width(), source.height());
  if (!texture) {
    engine::Warnings::once("texture:" + source.name(),
                           "cannot make a texture of \"" + source.name() + "\": " + SDL_GetError());
    return nullptr;
  }
  // The last argument is the row length in bytes, four per pixel without padding: a picture 100
  // pixels wide has rows of 400.
  SDL_UpdateTexture(texture, nullptr, source.pixels().data(), source.width() * 4);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}
