/*
 * Loads pictures, particle descriptions and sounds by file name and checks what comes back, above
 * all for files that are missing, broken or named with a path. A bad file is asked for repeatedly
 * or kept in use over many frames, and the messages in the shared Warnings list are then counted
 * to see that it was reported once. These exact counts hold only if no messages from an earlier
 * test remain in that list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "EngineTest.h"
#include "engine/Assets.h"
#include "engine/AudioEngine.h"
#include "engine/ParticleSystem.h"
#include "engine/RecordingAudio.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/Warnings.h"

using engine::Sprite;
using engine::Warnings;

namespace {

class AssetsTest : public EngineTest {
 protected:
  // Matches by substring, so a message about "../red_40x20.png" would also count for
  // "red_40x20.png".
  static long warningsAbout(const std::string& file) {
    const auto& all = Warnings::issued();
    return std::count_if(all.begin(), all.end(),
                         [&](const std::string& m) { return m.find(file) != std::string::npos; });
  }
};

TEST_F(AssetsTest, APictureDecodesAtItsOwnSize) {
  Sprite* sprite = Sprite::create("red_40x20.png");
  EXPECT_EQ(sprite->contentSize(), engine::Size(40, 20));
  EXPECT_FALSE(sprite->texture()->isPlaceholder());
  const auto& pixels = sprite->texture()->pixels();
  // 3200 bytes, four per pixel; as an ASSERT it also guards the read of pixels[0] below.
  ASSERT_EQ(pixels.size(), 40u * 20u * 4u);
  EXPECT_EQ(pixels[0], 220);
  EXPECT_TRUE(Warnings::issued().empty());
}

TEST_F(AssetsTest, MissingOrBrokenPicturesGiveAPlaceholderAndOneWarning) {
  for (const char* file : {"no_such_picture.png", "truncated.png", "not_a_picture.png"}) {
    SCOPED_TRACE(file);
    Sprite* first = Sprite::create(file);
    // Asking for the same name again is what gives the warning count of 1 its meaning.
    Sprite* second = Sprite::create(file);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->contentSize(), engine::Size(64, 64));
    EXPECT_TRUE(second->texture()->isPlaceholder());
    EXPECT_EQ(first->imageFile(), file);
    EXPECT_EQ(warningsAbout(file), 1);
  }
}

TEST_F(AssetsTest, NamesThatCouldLeaveTheAssetFolderAreRefused) {
  for (const char* name : {"../red_40x20.png", "/etc/passwd", "sub/red_40x20.png", "..", ""}) {
    EXPECT_FALSE(engine::Assets::locate(name).has_value()) << name;
  }
  // The bare name is found, so the same name with "../" in front is refused for its path and not
  // because the file is absent.
  EXPECT_TRUE(engine::Assets::locate("red_40x20.png").has_value());
  EXPECT_TRUE(Sprite::create("../red_40x20.png")->texture()->isPlaceholder());
}

TEST_F(AssetsTest, ABrokenParticleDescriptionEmitsNothing) {
  engine::Scene* scene = runEmptyScene();
  // The last entry is a real picture, so a file that exists and can be read is still not enough to
  // make a description.
  for (const char* file : {"not_a_plist.plist", "no_such.plist", "red_40x20.png"}) {
    SCOPED_TRACE(file);
    auto* emitter = engine::ParticleSystem::create(file);
    scene->addChild(emitter);
    // Gives the emitter 30 chances to emit something or to repeat its warning.
    frames(30);
    EXPECT_FALSE(emitter->hasDescription());
    EXPECT_FALSE(emitter->isActive());
    EXPECT_TRUE(emitter->particles().empty());
    EXPECT_EQ(warningsAbout(file), 1);
  }
}

// The headless driver warns about the sounds it is asked to play as the window
// does: a missing or empty file, once, for music as for effects.
TEST_F(AssetsTest, AMissingOrEmptySoundIsSilentButStillGetsAFreshIdAndOneWarning) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"no_such_sound.mp3",
       "sound \"no_such_sound.mp3\" cannot be played: not found in " + engine::Assets::folder().string()},
      {"empty.mp3", "sound \"empty.mp3\" cannot be played: the file is empty"},
  };
  auto& audio = engine::AudioEngine::instance();
  for (const auto& [file, warning] : cases) {
    SCOPED_TRACE(file);
    std::set<unsigned> ids;
    for (int i = 0; i < 5; ++i) ids.insert(audio.playEffect(file));
    audio.playBackgroundMusic(file, true);
    // A set drops duplicates, so five entries after five calls mean five different ids.
    EXPECT_EQ(ids.size(), 5u);
    EXPECT_EQ(ids.count(0), 0u);
    // Five effects and one piece of music. The second file expects 6 again, not 12, so take() has
    // to empty the record each time.
    EXPECT_EQ(session().audio().take().size(), 6u) << "every call is still recorded";
    ASSERT_EQ(warningsAbout(file), 1);
    EXPECT_NE(std::find(Warnings::issued().begin(), Warnings::issued().end(), warning), Warnings::issued().end());
  }
  audio.stopEffect(12345);  // unknown: nothing happens
}

}  // namespace
