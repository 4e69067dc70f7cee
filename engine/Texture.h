#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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

  // Whether a picture of this many decoded bytes may be decoded now: "", or why not.
  using Admit = std::function<std::string(std::size_t bytes)>;

  // Decodes PNG bytes. Nothing, with the reason in `problem`, when they are not a
  // picture, it is larger than kMaxSide on a side or `admit` refuses its size; the
  // size is read first, so a picture refused for its size is never decoded.
  static std::shared_ptr<Texture> decode(const std::string& name, const std::vector<std::uint8_t>& bytes,
                                         std::string& problem, const Admit& admit = nullptr);
  // The size in a picture's header, without decoding it; false when it is no picture.
  static bool readSize(const std::vector<std::uint8_t>& bytes, int& width, int& height);
  static std::size_t bytesFor(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  }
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
  // What one copy of the pixels takes, decoded or in a renderer.
  std::size_t bytes() const { return bytesFor(width_, height_); }
  // Copies held: the decoded pixels while kept, and each renderer's copy, which the
  // renderer reports as it makes and frees it.
  std::size_t copies() const { return (hasPixels() ? 1 : 0) + rendererCopies_; }
  void addRendererCopy() { ++rendererCopies_; }
  void removeRendererCopy() {
    if (rendererCopies_ > 0) --rendererCopies_;
  }
  // Every pixel fully opaque: drawn at full opacity, blending changes nothing.
  bool isOpaque() const { return opaque_; }

 private:
  std::string name_;
  int width_;
  int height_;
  std::vector<std::uint8_t> rgba_;
  bool placeholder_;
  bool opaque_;
  std::size_t rendererCopies_ = 0;
};

}  // namespace engine
