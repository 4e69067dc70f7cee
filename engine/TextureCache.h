#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "engine/Texture.h"

namespace engine {

// Pictures are decoded once per asset folder and kept for the run. A host may
// decode pictures ahead (on the main thread, between frames) and hand them in, so
// that a scene's set-up finds them ready.
class TextureCache {
 public:
  static TextureCache& instance();

  // Never null: a missing or broken file gives the placeholder, with one warning.
  std::shared_ptr<Texture> get(const std::string& name);
  bool contains(const std::string& name) const;
  // Takes a picture decoded ahead; a picture already there stays.
  void adopt(const std::string& name, std::shared_ptr<Texture> texture);
  // How many pictures `get` had to decode itself: after decoding ahead, none.
  std::size_t decodedOnDemand() const { return decodedOnDemand_; }
  void clear();
  // Pictures held, placeholders included.
  std::size_t size() const { return textures_.size(); }

 private:
  static std::string keyOf(const std::string& name);

  std::map<std::string, std::shared_ptr<Texture>> textures_;
  std::size_t decodedOnDemand_ = 0;
};

}  // namespace engine
