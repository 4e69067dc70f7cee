#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Texture.h"

namespace engine {

// Pictures are decoded once per asset folder and kept for the run.
class TextureCache {
 public:
  static TextureCache& instance();

  // Never null: a missing or broken file gives the placeholder, with one warning.
  std::shared_ptr<Texture> get(const std::string& name);
  void clear();
  // Pictures held, placeholders included.
  std::size_t size() const { return textures_.size(); }

 private:
  std::map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
