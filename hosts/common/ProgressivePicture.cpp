#include "hosts/common/ProgressivePicture.h"

#include <algorithm>
#include <csetjmp>
#include <utility>

#include "engine/Texture.h"

namespace {

void quiet(png_structp, png_const_charp) {}

}  // namespace

ProgressivePicture::ProgressivePicture(std::string name, std::vector<std::uint8_t> bytes)
    : name_(std::move(name)), bytes_(std::move(bytes)) {
  png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, quiet);
  if (png_) info_ = png_create_info_struct(png_);
  if (!info_) {
    failed_ = true;
    return;
  }
  // Larger pictures are left to the engine's decoder, which refuses them with a warning.
  png_set_user_limits(png_, engine::Texture::kMaxSide, engine::Texture::kMaxSide);
  png_set_progressive_read_fn(png_, this, onInfo, onRow, onEnd);
}

ProgressivePicture::~ProgressivePicture() { png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr); }

// Fed in small pieces so that a flat stretch, where a few bytes make many rows,
// still ends the step after about kStepPixels.
bool ProgressivePicture::step() {
  if (complete_ || failed_) return false;
  const std::size_t rowsBefore = rows_;
  const std::size_t end = std::min(bytes_.size(), fed_ + kStepBytes);
  if (fed_ == end) failed_ = true;
  while (!failed_ && !complete_ && fed_ < end &&
         (rows_ - rowsBefore) * static_cast<std::size_t>(width_) < kStepPixels) {
    const std::size_t count = std::min(kFeedBytes, end - fed_);
    if (!feed(count)) failed_ = true;
    fed_ += count;
  }
  return !complete_ && !failed_;
}

// libpng reports errors by jumping back here; nothing on this frame needs unwinding.
bool ProgressivePicture::feed(std::size_t count) {
  if (setjmp(png_jmpbuf(png_))) return false;
  png_process_data(png_, info_, bytes_.data() + fed_, count);
  return true;
}

std::shared_ptr<engine::Texture> ProgressivePicture::take() {
  if (!complete_ || failed_) return nullptr;
  complete_ = false;
  failed_ = true;
  rgba_.resize(size());
  return std::make_shared<engine::Texture>(name_, width_, height_, std::move(rgba_), false);
}

// Every kind of PNG becomes 8-bit RGBA, as the engine's decoder makes it: palettes
// and low bit depths expanded, 16 bits cut to their high byte, grey spread to RGB,
// an opaque alpha added where the file has none. No gamma is applied.
void ProgressivePicture::onInfo(png_structp png, png_infop info) {
  auto* self = static_cast<ProgressivePicture*>(png_get_progressive_ptr(png));
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  self->width_ = static_cast<int>(png_get_image_width(png, info));
  self->height_ = static_cast<int>(png_get_image_height(png, info));
  // Rows are zeroed as the reader reaches them, not all here: clearing a whole
  // background at once takes a slow phone's frame.
  self->rgba_.clear();
  self->rgba_.reserve(self->size());
}

void ProgressivePicture::onRow(png_structp png, png_bytep row, png_uint_32 rowNumber, int) {
  auto* self = static_cast<ProgressivePicture*>(png_get_progressive_ptr(png));
  ++self->rows_;
  if (!row || rowNumber >= static_cast<png_uint_32>(self->height_)) return;
  const std::size_t stride = static_cast<std::size_t>(self->width_) * 4;
  // Interlaced passes reach rows out of order; what lies between starts blank.
  self->rgba_.resize(std::max(self->rgba_.size(), (rowNumber + 1) * stride));
  png_progressive_combine_row(png, self->rgba_.data() + rowNumber * stride, row);
}

void ProgressivePicture::onEnd(png_structp png, png_infop) {
  static_cast<ProgressivePicture*>(png_get_progressive_ptr(png))->complete_ = true;
}
