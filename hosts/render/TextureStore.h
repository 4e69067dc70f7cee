#pragma once

#include <SDL.h>

#include <memory>
#include <unordered_map>

namespace engine {
class Texture;
}

// The renderer's copy of each engine picture, made on first use and kept while
// the engine picture lives.
class TextureStore {
 public:
  explicit TextureStore(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureStore();
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;

  // Null only when the renderer cannot make the texture.
  SDL_Texture* get(const std::shared_ptr<engine::Texture>& texture);
  // Frees the copies of pictures the engine has let go of.
  void forgetReleased();
  std::size_t size() const { return textures_.size(); }

 private:
  struct Entry {
    std::weak_ptr<engine::Texture> source;
    SDL_Texture* texture;
  };
  SDL_Texture* upload(const engine::Texture& texture) const;

  SDL_Renderer* renderer_;
  std::unordered_map<const engine::Texture*, Entry> textures_;
};
