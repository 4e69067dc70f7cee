// Any bytes as a particle description: read, emitted from for a second of game
// time, put in the draw list and drawn from it by the SDL backend three times.
// Nothing may crash or trip a sanitizer (a float that does not fit an int among
// them), an emitter never holds more particles than the engine's limit, and
// every corner in the draw list is a number within the backends' reach.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzCheck.h"
#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "engine/Warnings.h"
#include "hosts/common/SceneQuads.h"
#include "hosts/headless/HeadlessSession.h"
#include "hosts/render/OffscreenFrame.h"

namespace {

constexpr const char* kFile = "fuzz.plist";
constexpr int kFrames = 60;

// A folder of this run's own that holds only the description under test,
// removed when the run ends.
class Folder {
 public:
  Folder() : path_(std::filesystem::temp_directory_path() / ("pellinqua-fuzz-particles-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

const std::filesystem::path& folder() {
  static const Folder made;
  return made.path();
}

// A backend is handed only corners it can draw, and draws them.
void checkDrawList() {
  const DrawList list = SceneQuads::build({1024, 768});
  for (const DrawList::Run& run : list.runs()) {
    for (const DrawList::Quad& quad : run.quads) {
      for (const DrawList::Point& corner : quad.corners) {
        FUZZ_CHECK(std::abs(corner.x) <= DrawList::kFarthest && std::abs(corner.y) <= DrawList::kFarthest,
                   "corners within reach");
      }
    }
  }
  // A small frame: the same list at a quarter of the size, drawn quickly.
  FUZZ_CHECK(OffscreenFrame::render({256, 192}) != nullptr, "the frame is drawn");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::ofstream(folder() / kFile, std::ios::binary).write(reinterpret_cast<const char*>(data), size);
  // Fresh warnings and pictures each time, so a long run stays the same size.
  engine::Warnings::reset();
  engine::TextureCache::instance().clear();
  HeadlessSession session({.assets = folder()});
  auto& director = engine::Director::instance();
  engine::Scene* scene = engine::Scene::create();
  director.runWithScene(scene);
  engine::ParticleSystem* emitter = engine::ParticleSystem::create(kFile);
  emitter->setPosition(512, 384);
  scene->addChild(emitter);
  for (int frame = 1; frame <= kFrames; ++frame) {
    session.advanceFrames(1);
    FUZZ_CHECK(emitter->particles().size() <= static_cast<std::size_t>(engine::ParticleSystem::kParticleLimit),
               "particle limit");
    if (frame % 20 == 0) checkDrawList();
  }
  return 0;
}
