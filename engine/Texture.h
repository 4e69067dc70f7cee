#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A decoded picture: straight (not premultiplied) RGBA, rows from the top.
class Texture {
 public:
  Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba, bool placeholder);

  // The largest side a picture may have: four times the pack's largest (1024), far
  // below what would fill memory (a 4096 x 4096 picture takes 64 MiB decoded).
  static constexpr int kMaxSide = 4096;

  // Decodes PNG bytes. Nothing, with the reason in `problem`, when they are not a
  // picture or it is larger than kMaxSide on a side; the size is read first, so an
  // oversized picture is never decoded.
  static std::shared_ptr<Texture> decode(const std::string& name, const std::vector<std::uint8_t>& bytes,
                                         std::string& problem);
  // The visible stand-in for a picture that is missing or broken: 64 x 64.
  static std::shared_ptr<Texture> placeholder(const std::string& name);

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Empty once released.
  const std::vector<std::uint8_t>& pixels() const { return rgba_; }
  bool hasPixels() const { return !rgba_.empty(); }
  // A renderer that has its own copy lets the decoded pixels go.
  void releasePixels();
  bool isPlaceholder() const { return placeholder_; }
  // Every pixel fully opaque: drawn at full opacity, blending changes nothing.
  bool isOpaque() const { return opaque_; }

 private:
  std::string name_;
  int width_;
  int height_;
  std::vector<std::uint8_t> rgba_;
  bool placeholder_;
  bool opaque_;
};

}  // namespace engine
