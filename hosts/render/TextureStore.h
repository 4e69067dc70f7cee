#pragma once

#include <SDL.h>

#include <memory>
#include <unordered_map>

namespace engine {
class Texture;
}

// The renderer's copy of each engine picture, made on first use and kept while
// the engine picture lives. A store that lets pixels go frees the engine's
// decoded copy once its texture exists, so each picture is kept once; one whose
// renderer may be replaced (screenshots at a new size) keeps them.
class TextureStore {
 public:
  enum class Pixels { Keep, Release };
  explicit TextureStore(SDL_Renderer* renderer, Pixels pixels = Pixels::Keep) : renderer_(renderer), pixels_(pixels) {}
  ~TextureStore();
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;

  // Null only when the renderer cannot make the texture.
  SDL_Texture* get(const std::shared_ptr<engine::Texture>& texture);
  // Frees the copies of pictures the engine has let go of.
  void forgetReleased();
  std::size_t size() const { return textures_.size(); }
  bool has(const engine::Texture& texture) const { return textures_.contains(&texture); }
  // Textures made since the store began.
  std::size_t uploads() const { return uploads_; }

 private:
  struct Entry {
    std::weak_ptr<engine::Texture> source;
    SDL_Texture* texture;
  };
  SDL_Texture* upload(engine::Texture& texture);

  SDL_Renderer* renderer_;
  Pixels pixels_;
  std::size_t uploads_ = 0;
  std::unordered_map<const engine::Texture*, Entry> textures_;
};
