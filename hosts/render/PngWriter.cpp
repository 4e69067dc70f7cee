#include "hosts/render/PngWriter.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstddef>

namespace {

// libpng reports an error by jumping back to `encode`; its message is kept here.
void keepError(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

constexpr std::size_t kCompressedPiece = 256 * 1024;

// Nothing on this frame needs unwinding when libpng jumps back into it.
bool encode(png_structp png, png_infop info, const SDL_Surface& surface, std::FILE* out) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, out);
  png_set_IHDR(png, info, static_cast<png_uint_32>(surface.w), static_cast<png_uint_32>(surface.h), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, Z_BEST_SPEED);
  png_set_compression_mem_level(png, MAX_MEM_LEVEL);
  png_set_compression_buffer_size(png, kCompressedPiece);
  // Flat cartoon art compresses as well unfiltered, and filtering costs time.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_write_info(png, info);
  // XRGB8888 lies in memory as blue, green, red, unused: libpng reorders and drops.
  png_set_bgr(png);
  png_set_filler(png, 0, PNG_FILLER_AFTER);
  for (int y = 0; y < surface.h; ++y) {
    png_write_row(png, static_cast<png_const_bytep>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch);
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
  const bool written = encode(png, info, surface, out);
  png_destroy_write_struct(&png, &info);
  if (written) return "";
  return error.empty() ? "the picture could not be encoded" : error;
}
