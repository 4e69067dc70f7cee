#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hosts/common/DecodeAhead.h"
#include "hosts/common/PictureSlices.h"

// A picture decoded by the engine's own decoder in one slice, for hosts that
// have no progressive decoder (the browser page): each picture then costs one
// slice, uploads are slices of their own.
class WholePicture : public PictureSlices {
 public:
  WholePicture(std::string name, std::vector<std::uint8_t> bytes);
  // Decoding ahead with it: a slice is one picture, its cost learnt per pixel.
  static DecodeAhead::Decoder decoder();

  bool step() override;
  // The picture's pixels, read from its header; the file's bytes when it has none.
  double nextStepWork() const override { return work_; }
  std::shared_ptr<engine::Texture> take() override;

 private:
  std::string name_;
  std::vector<std::uint8_t> bytes_;
  double work_;
  std::shared_ptr<engine::Texture> decoded_;
  bool stepped_ = false;
};
