#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "hosts/common/PackFolder.h"

namespace {

namespace fs = std::filesystem;

// A scratch install: <root>/bin/pellinqua and, when asked, <root>/share/pellinqua.
class PackFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("pack-folder-test-" + std::to_string(::getpid()));
    fs::create_directories(root_ / "bin");
    std::ofstream(root_ / "bin/pellinqua") << "";
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
};

TEST_F(PackFolderTest, AnInstalledBinaryFindsTheDataFolderBesideIt) {
  fs::create_directories(root_ / "share/pellinqua");
  EXPECT_EQ(PackFolder::installedBeside(root_ / "bin/pellinqua"), root_ / "share/pellinqua");
  // Reached through a dotted path, it is the same folder.
  EXPECT_EQ(PackFolder::installedBeside(root_ / "bin/../bin/pellinqua"), root_ / "share/pellinqua");
}

TEST_F(PackFolderTest, WithoutOneTheBuildTreesPackIsUsed) {
  EXPECT_EQ(PackFolder::installedBeside(root_ / "bin/pellinqua"), std::nullopt);
  // A file where the folder would be is no pack.
  fs::create_directories(root_ / "share");
  std::ofstream(root_ / "share/pellinqua") << "not a folder";
  EXPECT_EQ(PackFolder::installedBeside(root_ / "bin/pellinqua"), std::nullopt);
  // A relative path says nothing about where the binary is.
  EXPECT_EQ(PackFolder::installedBeside("bin/pellinqua"), std::nullopt);
  // The test binary sits in the build tree, with no data folder beside it.
  EXPECT_EQ(PackFolder::find(), fs::path(PELLINQUA_DEFAULT_ASSETS));
}

}  // namespace
