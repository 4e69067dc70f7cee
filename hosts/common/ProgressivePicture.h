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
  // Compressed bytes handed to the reader per step: a few hundred microseconds.
  static constexpr std::size_t kStepBytes = 2048;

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

  std::string name_;
  std::vector<std::uint8_t> bytes_;
  std::size_t fed_ = 0;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> rgba_;
  bool complete_ = false;
  bool failed_ = false;
};
