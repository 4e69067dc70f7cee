#include "hosts/render/PngWriter.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <vector>

namespace {

// libpng reports an error by jumping back to `encode`; its message is kept here.
void keepError(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// Nothing on this frame needs unwinding when libpng jumps back into it.
bool encode(png_structp png, png_infop info, const SDL_Surface& surface, std::vector<png_byte>& row, std::FILE* out) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, out);
  png_set_IHDR(png, info, static_cast<png_uint_32>(surface.w), static_cast<png_uint_32>(surface.h), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, Z_BEST_SPEED);
  // The sub filter keeps the file small for flat cartoon art at almost no cost.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_write_info(png, info);
  for (int y = 0; y < surface.h; ++y) {
    const auto* pixel = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
      row[x * 3 + 0] = static_cast<png_byte>(pixel[x] >> 16);
      row[x * 3 + 1] = static_cast<png_byte>(pixel[x] >> 8);
      row[x * 3 + 2] = static_cast<png_byte>(pixel[x]);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::string PngWriter::write(const SDL_Surface& surface, std::FILE* out) {
  if (!surface.format || surface.format->format != SDL_PIXELFORMAT_XRGB8888 || surface.w <= 0 || surface.h <= 0) {
    return "the picture is not an XRGB8888 frame";
  }
  std::string error;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, keepError, ignoreWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return "out of memory";
  }
  std::vector<png_byte> row(static_cast<std::size_t>(surface.w) * 3);
  const bool written = encode(png, info, surface, row, out);
  png_destroy_write_struct(&png, &info);
  if (written) return "";
  return error.empty() ? "the picture could not be encoded" : error;
}
