// Every file of one kind broken at once, one way at a time, in a copy of the pack:
// every picture, every particle description, every sound effect or the music
// missing, empty, cut short or of the wrong format. The game is toured as on an
// intact pack, through every screen and into every room level selection opens,
// and must go just as far, warning once about each broken file it uses, naming
// it and saying what is wrong.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "BrokenPack.h"
#include "GameTour.h"
#include "engine/Director.h"
#include "engine/DrawingOrder.h"
#include "engine/ParticleSystem.h"
#include "engine/RecordingAudio.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/Warnings.h"
#include "shell/SoundPolicy.h"

namespace {

using Damage = BrokenPack::Damage;

enum class Kind { Picture, Particles, Effect, Music };

struct Case {
  Kind kind;
  Damage damage;
  // What the one warning about each file says; empty: no warning (the headless
  // session does not decode sounds, so only the window notices a bad MP3).
  const char* says;
};

const Case kCases[] = {
    {Kind::Picture, Damage::Missing, "not found"},
    {Kind::Picture, Damage::Empty, "cannot be decoded; drawing a placeholder"},
    {Kind::Picture, Damage::Truncated, "cannot be decoded; drawing a placeholder"},
    {Kind::Picture, Damage::WrongFormat, "cannot be decoded; drawing a placeholder"},
    {Kind::Particles, Damage::Missing, "not found"},
    {Kind::Particles, Damage::Empty, "is not a usable property list; it emits nothing"},
    {Kind::Particles, Damage::Truncated, "is not a usable property list; it emits nothing"},
    {Kind::Particles, Damage::WrongFormat, "is not a usable property list; it emits nothing"},
    {Kind::Effect, Damage::Missing, "cannot be played: not found"},
    {Kind::Effect, Damage::Empty, "cannot be played: the file is empty"},
    {Kind::Effect, Damage::Truncated, ""},
    {Kind::Effect, Damage::WrongFormat, ""},
    {Kind::Music, Damage::Missing, "cannot be played: not found"},
    {Kind::Music, Damage::Empty, "cannot be played: the file is empty"},
    {Kind::Music, Damage::Truncated, ""},
    {Kind::Music, Damage::WrongFormat, ""},
};

const char* kindName(Kind kind) {
  switch (kind) {
    case Kind::Picture:
      return "picture";
    case Kind::Particles:
      return "particles";
    case Kind::Effect:
      return "effect";
    case Kind::Music:
      return "music";
  }
  return "";
}

// Which screens a tour showed and which files of each kind the game used on the way.
struct TourRecord {
  std::set<std::string> screens;
  std::vector<std::string> rooms;
  std::map<Kind, std::set<std::string>> used;
};

// The screens' sprites and emitters, every frame, and the sounds played.
void noteFilesInUse(TourRecord& record) {
  engine::DrawingOrder::walk(*engine::Director::instance().runningScene(), [&](const engine::Node& node) {
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node); sprite && !sprite->imageFile().empty()) {
      record.used[Kind::Picture].insert(sprite->imageFile());
    }
    if (const auto* emitter = dynamic_cast<const engine::ParticleSystem*>(&node)) {
      record.used[Kind::Particles].insert(emitter->file());
      if (emitter->texture()) record.used[Kind::Picture].insert(emitter->texture()->name());
    }
  });
}

TourRecord tour(const std::filesystem::path& assets) {
  engine::Warnings::reset();
  HeadlessSession session({.assets = assets});
  GameTour tour(session);
  TourRecord record;
  tour.setFrameObserver([&] { noteFilesInUse(record); });
  tour.launchToLevelSelection();
  tour.visitEverything(0, [] {});
  record.screens = tour.seen();
  for (const GameTour::Room& room : tour.rooms()) record.rooms.push_back(room.layer);
  for (const auto& call : session.audio().calls()) {
    if (call.op != "effect" && call.op != "music") continue;
    record.used[call.op == "music" ? Kind::Music : Kind::Effect].insert(call.file);
  }
  return record;
}

const TourRecord& intactTour() {
  static const TourRecord record = tour(PELLINQUA_DEFAULT_ASSETS);
  return record;
}

std::vector<std::string> filesOf(const BrokenPack& pack, Kind kind) {
  switch (kind) {
    case Kind::Picture:
      return pack.filesEndingIn(".png");
    case Kind::Particles:
      return pack.filesEndingIn(".plist");
    case Kind::Music:
      return {SoundPolicy::kMusicFile};
    case Kind::Effect: {
      std::vector<std::string> effects;
      for (const std::string& file : pack.filesEndingIn(".mp3")) {
        if (file != SoundPolicy::kMusicFile) effects.push_back(file);
      }
      return effects;
    }
  }
  return {};
}

// Every warning that names the file, by its quoted name.
std::vector<std::string> warningsAbout(const std::string& file) {
  std::vector<std::string> found;
  for (const std::string& message : engine::Warnings::issued()) {
    if (message.find('"' + file + '"') != std::string::npos) found.push_back(message);
  }
  return found;
}

class BrokenAssetsTest : public ::testing::TestWithParam<Case> {};

TEST_P(BrokenAssetsTest, TheGameWarnsOncePerFileAndPlaysOnEverywhere) {
  const Case& c = GetParam();
  const TourRecord& intact = intactTour();
  ASSERT_FALSE(intact.rooms.empty()) << "level selection opens no room";
  ASSERT_FALSE(intact.used.at(c.kind).empty()) << "the tour uses no file of this kind";

  BrokenPack pack;
  const std::vector<std::string> broken = filesOf(pack, c.kind);
  for (const std::string& file : broken) pack.damage(file, c.damage);
  const TourRecord record = tour(pack.folder());

  EXPECT_EQ(record.rooms, intact.rooms) << "a room no longer opens";
  EXPECT_EQ(record.screens, intact.screens) << "the tour went elsewhere";
  for (const std::string& file : broken) {
    const std::vector<std::string> warnings = warningsAbout(file);
    ASSERT_LE(warnings.size(), 1u) << file << " warned about more than once";
    const bool used = intact.used.at(c.kind).contains(file);
    if (!used || std::string(c.says).empty()) {
      EXPECT_TRUE(warnings.empty()) << file << ": " << warnings.front();
      continue;
    }
    ASSERT_EQ(warnings.size(), 1u) << file << " is used but nobody says it is broken";
    EXPECT_NE(warnings.front().find(c.says), std::string::npos) << warnings.front();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKindAndDamage, BrokenAssetsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name =
                               std::string(kindName(info.param.kind)) + "_" + BrokenPack::describe(info.param.damage);
                           return std::regex_replace(name, std::regex("[^A-Za-z0-9]"), "_");
                         });

}  // namespace
