#include "hosts/common/WholePicture.h"

#include <stb_image.h>

#include <limits>
#include <utility>

#include "engine/Texture.h"

namespace {

double pixelsOf(const std::vector<std::uint8_t>& bytes) {
  int width = 0, height = 0, channels = 0;
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
      !stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels)) {
    return static_cast<double>(bytes.size());
  }
  return static_cast<double>(width) * height;
}

}  // namespace

// A first guess of 20 ns a pixel: a full-screen background in about 16 ms.
DecodeAhead::Decoder WholePicture::decoder() {
  constexpr double kFirstSecondsPerPixel = 20e-9;
  constexpr double kPixelsToLearnFrom = 256.0 * 256.0;
  return {[](std::string name, std::vector<std::uint8_t> bytes) -> std::unique_ptr<PictureSlices> {
            return std::make_unique<WholePicture>(std::move(name), std::move(bytes));
          },
          kFirstSecondsPerPixel, kPixelsToLearnFrom};
}

WholePicture::WholePicture(std::string name, std::vector<std::uint8_t> bytes)
    : name_(std::move(name)), bytes_(std::move(bytes)), work_(pixelsOf(bytes_)) {}

bool WholePicture::step() {
  if (stepped_) return false;
  stepped_ = true;
  // A broken or oversized file is left to the scene that asks for it, which warns.
  std::string problem;
  decoded_ = engine::Texture::decode(name_, bytes_, problem);
  std::vector<std::uint8_t>().swap(bytes_);
  return false;
}

std::shared_ptr<engine::Texture> WholePicture::take() { return std::move(decoded_); }
