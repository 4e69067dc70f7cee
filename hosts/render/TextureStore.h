#pragma once

#include <SDL.h>

#include "hosts/common/TextureCopies.h"

// The SDL renderer's copy of each engine picture.
class TextureStore : public TextureCopies<SDL_Texture*> {
 public:
  explicit TextureStore(SDL_Renderer* renderer, DecodedPixels pixels = DecodedPixels::Keep);

 private:
  static SDL_Texture* upload(SDL_Renderer* renderer, const engine::Texture& texture);
};
