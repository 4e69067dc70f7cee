#pragma once

#include <png.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

// A PNG decoded a small piece at a time with libpng's progressive reader, so a
// host can spread one big picture over the spare time of several frames. Gives
// the same straight RGBA, rows from the top, as the engine's own decoder.
class ProgressivePicture {
 public:
  // At most this many compressed bytes a step, and no more once the step has
  // made about this many pixels: a few hundred microseconds.
  static constexpr std::size_t kStepBytes = 2048;
  static constexpr std::size_t kStepPixels = 32 * 1024;
  // What the reader is handed at a time within a step.
  static constexpr std::size_t kFeedBytes = 32;

  ProgressivePicture(std::string name, std::vector<std::uint8_t> bytes);
  ~ProgressivePicture();
  ProgressivePicture(const ProgressivePicture&) = delete;
  ProgressivePicture& operator=(const ProgressivePicture&) = delete;

  // Decodes the next piece; false once the picture is complete or broken.
  bool step();
  bool complete() const { return complete_; }
  // The picture once complete; null when the bytes were not a whole picture.
  std::shared_ptr<engine::Texture> take();

 private:
  static void onInfo(png_structp png, png_infop info);
  static void onRow(png_structp png, png_bytep row, png_uint_32 rowNumber, int pass);
  static void onEnd(png_structp png, png_infop info);
  bool feed(std::size_t count);
  std::size_t size() const { return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4; }

  std::string name_;
  std::vector<std::uint8_t> bytes_;
  std::size_t fed_ = 0;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  std::size_t rows_ = 0;
  std::vector<std::uint8_t> rgba_;
  bool complete_ = false;
  bool failed_ = false;
};
