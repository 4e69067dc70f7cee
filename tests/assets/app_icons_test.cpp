// The app's icons in assets/icons/: each file decodes as a square of the size
// its name gives; the plain icon is a rounded tile (clear corners), the
// maskable one fills its square (the platform cuts its own shape).
#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <set>
#include <string>

#include "AssetPack.h"

namespace fs = std::filesystem;

namespace {

struct Decoded {
  int width = 0, height = 0;
  std::unique_ptr<unsigned char, decltype(&stbi_image_free)> pixels{nullptr, stbi_image_free};
  int alphaAt(int x, int y) const { return pixels.get()[(y * width + x) * 4 + 3]; }
};

Decoded decode(const fs::path& file) {
  Decoded d;
  int channels = 0;
  d.pixels.reset(stbi_load(file.string().c_str(), &d.width, &d.height, &channels, 4));
  return d;
}

TEST(AppIcons, EachDecodesAtTheSizeItsNameGives) {
  static const std::regex name("pellinqua-(maskable-)?([0-9]+)\\.png");
  std::set<std::string> found;
  for (const auto& e : fs::directory_iterator(AssetPack::root() / "assets" / "icons")) {
    const std::string file = e.path().filename().string();
    std::smatch m;
    ASSERT_TRUE(std::regex_match(file, m, name)) << file << " does not follow pellinqua-<size>.png";
    const int size = std::stoi(m[2]);
    const Decoded icon = decode(e.path());
    ASSERT_TRUE(icon.pixels) << file << ": " << stbi_failure_reason();
    EXPECT_EQ(icon.width, size) << file;
    EXPECT_EQ(icon.height, size) << file;
    const bool maskable = m[1].matched;
    EXPECT_EQ(icon.alphaAt(0, 0), maskable ? 255 : 0) << file << "'s corner";
    EXPECT_EQ(icon.alphaAt(size / 2, size / 2), 255) << file << "'s middle";
    found.insert(file);
  }
  // What the page's manifest and the home screens ask for.
  for (const char* wanted : {"pellinqua-180.png", "pellinqua-192.png", "pellinqua-512.png", "pellinqua-maskable-512.png"}) {
    EXPECT_TRUE(found.count(wanted)) << wanted;
  }
}

}  // namespace
