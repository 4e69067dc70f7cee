/*
 * Measures the pack's pictures for the geometry tests. Placed boxes need only the picture size,
 * while the alpha checks decode the whole picture and keep it in a cache. A picture that cannot be
 * read throws, so a test cannot carry on with a zero size.
 */
#include "PackGeometry.h"

#include <stb_image.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "AssetPack.h"
#include "rooms/Probe.h"

namespace {

struct Pixels {
  int w = 0, h = 0;
  std::vector<unsigned char> rgba;
};

// Adding to a std::map leaves references to its other elements valid, so a returned picture can be
// held while more are loaded.
const Pixels& pixels(const std::string& picture) {
  static std::map<std::string, Pixels> cache;
  auto it = cache.find(picture);
  if (it != cache.end()) return it->second;
  Pixels p;
  int n = 0;
  const std::string path = AssetPack::instance().file(picture).string();
  // Asking for 4 channels gives RGBA whatever the file stores, which is why alpha sits at offset 3
  // of each pixel.
  std::unique_ptr<unsigned char, void (*)(void*)> data(stbi_load(path.c_str(), &p.w, &p.h, &n, 4), stbi_image_free);
  if (!data) throw std::runtime_error("cannot decode " + picture);
  p.rgba.assign(data.get(), data.get() + static_cast<size_t>(p.w) * p.h * 4);
  return cache.emplace(picture, std::move(p)).first->second;
}

}  // namespace

std::string PackGeometry::numbered(const char* format, int number) {
  char name[64];
  // The format must take exactly one int; names are cut at 63 characters.
  std::snprintf(name, sizeof name, format, number);
  return name;
}

Point PackGeometry::size(const std::string& picture) {
  int w = 0, h = 0, n = 0;
  const std::string path = AssetPack::instance().file(picture).string();
  // Only the image header is parsed here, so no pixels are decoded.
  if (!stbi_info(path.c_str(), &w, &h, &n)) throw std::runtime_error("cannot read " + picture);
  return {double(w), double(h)};
}

Box PackGeometry::spriteBox(const std::string& picture, Point pos, Point anchor, double scale) {
  const Point s = size(picture);
  const double w = s.x * scale, h = s.y * scale;
  // A 100 x 60 picture centred at (200, 100) covers (150, 70) to (250, 130).
  const double x0 = pos.x - anchor.x * w, y0 = pos.y - anchor.y * h;
  return {x0, y0, x0 + w, y0 + h};
}

Box PackGeometry::probeBox(Point finger, Point offset, double scale) {
  return spriteBox(Probe::kFile, {finger.x + offset.x, finger.y + offset.y}, {0.5, 0.5}, scale);
}

Box PackGeometry::workingEnd(const std::string& picture) {
  // The list is read again on each call and the first row with the name is used.
  for (const std::string& line : AssetPack::listLines("working-ends.tsv")) {
    std::istringstream row(line);
    std::string name;
    Box b;
    row >> name >> b.x0 >> b.y0 >> b.x1 >> b.y1;
    if (name == picture) return b;
  }
  throw std::runtime_error("no working end for " + picture);
}

double PackGeometry::alphaAt(const std::string& picture, int x, int yUp) {
  const Pixels& p = pixels(picture);
  if (x < 0 || x >= p.w || yUp < 0 || yUp >= p.h) return 0;
  // Rows are stored from the top down: in a picture 10 high, yUp 0 is row 9.
  const int row = p.h - 1 - yUp;
  return p.rgba[(static_cast<size_t>(row) * p.w + x) * 4 + 3] / 255.0;
}

double PackGeometry::opaqueShare(const std::string& picture, const Box& area) {
  int painted = 0, all = 0;
  // Starts round up and ends are exclusive, so 2.3 to 5.0 covers pixels 3 and 4. A box holding no
  // pixel gives 0 instead of a division by zero.
  for (int y = int(std::ceil(area.y0)); y < int(area.y1); ++y) {
    for (int x = int(std::ceil(area.x0)); x < int(area.x1); ++x) {
      ++all;
      if (alphaAt(picture, x, y) >= 0.5) ++painted;
    }
  }
  return all == 0 ? 0 : double(painted) / all;
}

// Scans from the bottom row up, left to right, and returns the first hit. The default step tries
// up to 257 x 193 points; a step of zero would never end.
std::optional<Point> PackGeometry::findFinger(const std::function<bool(Point)>& ok, double step) {
  for (double y = 0; y <= kScreen.y1; y += step) {
    for (double x = 0; x <= kScreen.x1; x += step) {
      if (ok({x, y})) return Point{x, y};
    }
  }
  return std::nullopt;
}
