/*
 * Writes an all-black square PNG with libpng, handing it the same zeroed row for each line, so
 * only one packed row is held here.
 */
#include "BlankPicture.h"

#include <png.h>

#include <cstdio>
#include <vector>

bool writeBlankPicture(const std::filesystem::path& file, int side) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, out);
  png_set_IHDR(png, info, static_cast<png_uint_32>(side), static_cast<png_uint_32>(side), 1, PNG_COLOR_TYPE_GRAY,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Eight pixels share a byte, rounded up: side 10 gives 17 / 8 = 2 bytes.
  const std::vector<png_byte> row(static_cast<std::size_t>(side + 7) / 8);
  for (int y = 0; y < side; ++y) png_write_row(png, row.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closing flushes what is still buffered, so a failed write can first show here.
  return std::fclose(out) == 0;
}
