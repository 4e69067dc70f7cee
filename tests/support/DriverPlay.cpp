#include "DriverPlay.h"

void DriverPlay::useAssets(const std::filesystem::path& assets) {
  // One session at a time: the old one ends before the new one starts.
  driver_.reset();
  driver_ = std::make_unique<DriverSession>(HeadlessSession::Options{.assets = assets});
}
