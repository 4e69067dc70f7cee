// Any bytes as a picture file. Decoding either gives a picture within the size
// limit whose pixels fill it exactly, or nothing with a reason to warn with.
#include <cstdint>
#include <vector>

#include "FuzzCheck.h"
#include "engine/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  std::string problem;
  const auto texture = engine::Texture::decode("fuzz.png", bytes, problem);
  if (!texture) {
    FUZZ_CHECK(!problem.empty(), "a refusal says why");
    return 0;
  }
  FUZZ_CHECK(problem.empty(), "a decoded picture has no problem");
  FUZZ_CHECK(texture->width() > 0 && texture->width() <= engine::Texture::kMaxSide, "width");
  FUZZ_CHECK(texture->height() > 0 && texture->height() <= engine::Texture::kMaxSide, "height");
  const auto expected = static_cast<std::size_t>(texture->width()) * static_cast<std::size_t>(texture->height()) * 4;
  FUZZ_CHECK(texture->pixels().size() == expected, "pixels fill the picture");
  return 0;
}
