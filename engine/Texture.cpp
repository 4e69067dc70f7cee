#include "engine/Texture.h"

#include <stb_image.h>

#include <limits>
#include <utility>

namespace engine {

Texture::Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba, bool placeholder)
    : name_(std::move(name)),
      width_(width),
      height_(height),
      rgba_(std::move(rgba)),
      placeholder_(placeholder),
      opaque_(!rgba_.empty()) {
  // Stops at the first alpha below 255. Worked out here because the pixels may be released later;
  // a texture without pixels counts as not opaque.
  for (std::size_t alpha = 3; alpha < rgba_.size() && opaque_; alpha += 4) opaque_ = rgba_[alpha] == 255;
}

// Swapping with an empty vector gives the memory back; clear() would keep the capacity.
void Texture::releasePixels() { std::vector<std::uint8_t>().swap(rgba_); }

bool Texture::readSize(const std::vector<std::uint8_t>& bytes, int& width, int& height) {
  // stb_image takes the length as an int, so longer input is refused before the cast.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return false;
  int channels = 0;
  return stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels) != 0;
}

std::shared_ptr<Texture> Texture::decode(const std::string& name, const std::vector<std::uint8_t>& bytes,
                                         std::string& problem, const Admit& admit) {
  // Set in advance for the early returns that have no more exact reason.
  problem = "cannot be decoded";
  int width = 0, height = 0, channels = 0;
  if (!readSize(bytes, width, height)) return nullptr;
  const std::string size = std::to_string(width) + " x " + std::to_string(height) + " pixels";
  if (width > kMaxSide || height > kMaxSide) {
    problem = "is " + size + ", more than the " + std::to_string(kMaxSide) + " x " + std::to_string(kMaxSide) +
              " a picture may have";
    return nullptr;
  }
  // Without an `admit` callback every size within the side limit is accepted.
  if (const std::string refusal = admit ? admit(bytesFor(width, height)) : ""; !refusal.empty()) {
    problem = "is " + size + " (" + std::to_string(bytesFor(width, height) >> 20) + " MB decoded), which " + refusal;
    return nullptr;
  }
  // The final 4 forces RGBA whatever the file stores, which is what makes bytesFor the right
  // length for the copy below.
  stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
  if (!data) return nullptr;
  std::vector<std::uint8_t> rgba(data, data + bytesFor(width, height));
  stbi_image_free(data);
  problem.clear();
  return std::make_shared<Texture>(name, width, height, std::move(rgba), false);
}

std::shared_ptr<Texture> Texture::placeholder(const std::string& name) {
  // Magenta and white checks with a dark frame: plainly "something is missing".
  constexpr int kSize = 64;
  std::vector<std::uint8_t> rgba(kSize * kSize * 4);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      std::uint8_t* p = &rgba[(y * kSize + x) * 4];
      const bool frame = x < 2 || y < 2 || x >= kSize - 2 || y >= kSize - 2;
      // Squares of 8 pixels: (20, 20) gives 2 + 2, even, so magenta; (10, 20) gives 1 + 2, odd, so
      // white.
      const bool check = ((x / 8) + (y / 8)) % 2 == 0;
      p[0] = frame ? 40 : (check ? 230 : 255);
      p[1] = frame ? 40 : (check ? 40 : 255);
      p[2] = frame ? 40 : (check ? 200 : 255);
      p[3] = 255;
    }
  }
  return std::make_shared<Texture>(name, kSize, kSize, std::move(rgba), true);
}

}  // namespace engine
