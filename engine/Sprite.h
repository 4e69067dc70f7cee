#pragma once

#include <memory>
#include <string>

#include "engine/Node.h"

namespace engine {

class Texture;

// A picture by asset file name, or an empty sprite (no image, size 0 x 0) that
// only carries actions or children.
class Sprite : public Node {
 public:
  static Sprite* create();
  static Sprite* create(const std::string& imageFile);

  Sprite();
  explicit Sprite(std::string imageFile);
  bool init() override;
  const char* typeName() const override { return "Sprite"; }

  // Changes the picture; the content size becomes the new picture's size.
  void setImage(const std::string& imageFile);
  // The file name as the game gave it; empty for a sprite without image.
  const std::string& imageFile() const { return imageFile_; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }

 private:
  std::string imageFile_;
  std::shared_ptr<Texture> texture_;
};

}  // namespace engine
