#include "hosts/web/WorkerArrivals.h"

#include <string>
#include <vector>

#include "engine/Texture.h"
#include "hosts/web/PageCalls.h"

bool WorkerArrivals::pageHasWorker() { return pellinqua_page_decodes_elsewhere() != 0; }

DecodeAhead::Arrivals::Next WorkerArrivals::next(int& width, int& height) {
  switch (pellinqua_page_next_picture(&width_, &height_, &nameBytes_)) {
    case 1:
      width = width_;
      height = height_;
      return Next::Picture;
    case 2:
      return Next::Finished;
    case 3:
      return Next::Stopped;
    default:
      return Next::Nothing;
  }
}

// The worker posts only what the engine decoded, so the size is the picture's own.
std::shared_ptr<engine::Texture> WorkerArrivals::take() {
  std::vector<char> name(static_cast<std::size_t>(nameBytes_ > 0 ? nameBytes_ : 1), '\0');
  std::vector<std::uint8_t> pixels(engine::Texture::bytesFor(width_, height_));
  pellinqua_page_take_picture(name.data(), pixels.data());
  return std::make_shared<engine::Texture>(std::string(name.data()), width_, height_, std::move(pixels), false);
}

void WorkerArrivals::close() { pellinqua_page_close_pictures(); }
