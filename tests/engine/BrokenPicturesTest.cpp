// Pictures that are broken or larger than the game takes: each gives the
// placeholder with one warning saying why, the game plays on, and memory stays
// small. The huge real picture is written at test time, not committed.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "BlankPicture.h"
#include "EngineTest.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/Warnings.h"
#include "menus/MenusLayout.h"

namespace fs = std::filesystem;
using engine::Sprite;
using engine::Warnings;

namespace {

// Four times the 4096 allowed per side; decoded at four bytes a pixel, such a picture would fill 1
// GiB.
constexpr int kHugeSide = 16384;
constexpr const char* kHugeReal = "huge_16384x16384.png";

// ru_maxrss is a high-water mark that does not fall when memory is given back, so only the
// difference between two readings tells something. Linux reports it in KiB.
long peakMemoryKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

struct BrokenPicture {
  const char* file;
  const char* reason;
};

// This table drives the folder's contents, the direct test and the splash logo test. A new row
// therefore needs a file of that name in the engine fixture folder, unless it is written at run
// time as kHugeReal is. The reason is only searched for within the warning, so it need not be the
// whole text.
const BrokenPicture kBrokenPictures[] = {
    {"empty_idat.png", "cannot be decoded"},  // IHDR 1 x 1 RGBA, an IDAT of length 0, IEND
    {"claims_16384x16384.png", "is 16384 x 16384 pixels, more than the 4096 x 4096 a picture may have"},
    {kHugeReal, "is 16384 x 16384 pixels, more than the 4096 x 4096 a picture may have"},
};

// The broken pictures in a folder of their own, made on first use and removed when
// the test program ends; beside them, one small pack per picture in which it
// stands in for the splash logo.
class BrokenPictureFolder {
 public:
  // The local static is built by the first call and destroyed at normal program exit, so all tests
  // share one folder.
  static const fs::path& path() {
    static const BrokenPictureFolder folder;
    return folder.path_;
  }
  static fs::path packWithLogo(const std::string& file) { return packIn(path(), file); }
  ~BrokenPictureFolder() {
    // With an error code, remove_all reports a file system failure through it instead of throwing;
    // an exception leaving a destructor would end the program.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }

 private:
  // The process id in the name keeps test programs that run at the same time out of each other's
  // folders.
  BrokenPictureFolder()
      : path_(fs::temp_directory_path() / ("pellinqua-broken-pictures-" + std::to_string(::getpid()))) {
    fs::create_directories(path_);
    // Has to come before the loop, which copies this file into its pack like the others.
    writeBlankPicture(path_ / kHugeReal, kHugeSide);
    for (const BrokenPicture& picture : kBrokenPictures) {
      // The std::string makes this compare the text; two plain char pointers would be compared by
      // address.
      if (picture.file != std::string(kHugeReal)) {
        fs::copy_file(fixtureFolder("engine") / picture.file, path_ / picture.file,
                      fs::copy_options::overwrite_existing);
      }
      fs::create_directories(packIn(path_, picture.file));
      // The copy takes the logo's file name, so the game meets the broken picture when it asks for
      // its logo, and the warning then names the logo and not the original file.
      fs::copy_file(path_ / picture.file, packIn(path_, picture.file) / MenusLayout::Splash::kLogo,
                    fs::copy_options::overwrite_existing);
    }
  }
  // For "empty_idat.png" this is the directory "pack-empty_idat.png". The folder is passed in
  // because the constructor uses this too, and calling path() from there would re-enter the static
  // that is still being built.
  static fs::path packIn(const fs::path& folder, const std::string& file) { return folder / ("pack-" + file); }
  fs::path path_;
};

std::vector<std::string> warningsAbout(const std::string& file) {
  std::vector<std::string> found;
  // The quotes are part of the search, so a longer name that merely ends in this one does not
  // match.
  std::copy_if(Warnings::issued().begin(), Warnings::issued().end(), std::back_inserter(found),
               [&](const std::string& m) { return m.find("\"" + file + "\"") != std::string::npos; });
  return found;
}

class BrokenPicturesTest : public EngineTest {
 protected:
  HeadlessSession::Options options() const override {
    HeadlessSession::Options options;
    options.assets = BrokenPictureFolder::path();
    return options;
  }
};

TEST_F(BrokenPicturesTest, EachGivesThePlaceholderAndOneWarningSayingWhyInLittleMemory) {
  // The peak reached before the loop is subtracted at the end, leaving only the growth beyond it.
  const long before = peakMemoryKiB();
  for (const BrokenPicture& picture : kBrokenPictures) {
    SCOPED_TRACE(picture.file);
    Sprite* first = Sprite::create(picture.file);
    Sprite* second = Sprite::create(picture.file);
    EXPECT_TRUE(first->texture()->isPlaceholder());
    EXPECT_EQ(second->contentSize(), engine::Size(64, 64));
    const auto warnings = warningsAbout(picture.file);
    // Stops here if there is no warning, since warnings[0] is read next.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(picture.reason), std::string::npos) << warnings[0];
  }
  // The limit is 32 MiB, far below the 1 GiB of one fully decoded huge picture, so decoding first
  // and checking the size afterwards would fail here.
  EXPECT_LT(peakMemoryKiB() - before, 32 * 1024) << "KiB more at the peak";
}

class BrokenSplashLogoTest : public EngineTest, public ::testing::WithParamInterface<BrokenPicture> {
 protected:
  HeadlessSession::Options options() const override {
    HeadlessSession::Options options;
    // GetParam() can be used this early because GoogleTest sets the parameter before it constructs
    // the fixture.
    options.assets = BrokenPictureFolder::packWithLogo(GetParam().file);
    return options;
  }
};

TEST_P(BrokenSplashLogoTest, TheGamePlaysOnToTheMainScreen) {
  session().launch();
  frames(3 * 60);
  const engine::Scene* scene = engine::Director::instance().runningScene();
  // front() on an empty list would be undefined, so the test stops here if the scene has no
  // children.
  ASSERT_FALSE(scene->children().empty());
  EXPECT_EQ(scene->children().front()->className(), "MainScreen");
  EXPECT_EQ(warningsAbout(MenusLayout::Splash::kLogo).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(EachBrokenPicture, BrokenSplashLogoTest, ::testing::ValuesIn(kBrokenPictures),
                         [](const ::testing::TestParamInfo<BrokenPicture>& info) {
                           // GoogleTest wants parameter names without dots or dashes. stem() drops
                           // ".png", and whatever is not a letter or digit becomes "_", so
                           // "claims_16384x16384.png" gives "claims_16384x16384". The results must
                           // also stay distinct from each other.
                           std::string name = fs::path(info.param.file).stem().string();
                           std::replace_if(
                               name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                           return name;
                         });

TEST_F(BrokenPicturesTest, ThePackLiesWellWithinTheLimit) {
  // Replaces the folder of broken pictures that the fixture's options name.
  engine::Assets::setFolder(PELLINQUA_DEFAULT_ASSETS);
  int largest = 0;
  for (const auto& entry : fs::directory_iterator(PELLINQUA_DEFAULT_ASSETS)) {
    if (entry.path().extension() != ".png") continue;
    const auto texture = Sprite::create(entry.path().filename().string())->texture();
    EXPECT_FALSE(texture->isPlaceholder()) << entry.path();
    largest = std::max({largest, texture->width(), texture->height()});
  }
  // Without any .png in the folder, largest would stay 0 and the limit check below would pass for
  // nothing.
  EXPECT_GT(largest, 0);
  // A fourfold margin: with a limit of 4096, no side may be longer than 1024.
  EXPECT_LE(largest * 4, engine::Texture::kMaxSide);
}

}  // namespace
