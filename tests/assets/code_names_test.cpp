// Names against the game: every picture, particle description and sound
// the game's code names exists in the pack, and every file of the pack is
// used by the code, by the list of required names (art/expected-names.txt)
// or as a particle texture.
#include <gtest/gtest.h>

#include <fstream>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "AssetPack.h"
#include "menus/Level_screen.h"
#include "menus/MenusLayout.h"
#include "rooms/BathroomLayout.h"
#include "rooms/GardenLayout.h"

namespace fs = std::filesystem;

namespace {

// Collects the asset names written in the game's sources and compares them with the pack in both
// directions. Source text passes through withoutComments, then a regex picks the names, and expand
// turns a numbered format into the pack files it covers. Names in the code must lead to files, and
// files must be reached from the code, the required list or a particle description. The last test
// pins down how many files some formats cover.
const AssetPack& pack() { return AssetPack::instance(); }

// The source text with its comments blanked out; string literals stay.
std::string withoutComments(const std::string& src) {
  std::string out;
  out.reserve(src.size());
  for (size_t i = 0; i < src.size(); ++i) {
    if (src[i] == '"' || src[i] == '\'') {
      const char quote = src[i];
      out += src[i];
      for (++i; i < src.size() && src[i] != quote; ++i) {
        // A backslash is copied together with the character after it, so an escaped quote does not
        // end the literal early.
        if (src[i] == '\\' && i + 1 < src.size()) out += src[i++];
        out += src[i];
      }
      if (i < src.size()) out += src[i];
    } else if (src.compare(i, 2, "//") == 0) {
      while (i < src.size() && src[i] != '\n') ++i;
      // The inner loop stops on the newline and the outer ++i steps over it, so it is put back by
      // hand and lines stay apart.
      out += '\n';
    } else if (src.compare(i, 2, "/*") == 0) {
      const size_t end = src.find("*/", i + 2);
      // Leaves i on the closing slash for the outer ++i to pass. A comment that is never closed
      // swallows the rest of the text.
      i = end == std::string::npos ? src.size() : end + 1;
      out += ' ';
    } else {
      out += src[i];
    }
  }
  return out;
}

// String literals ending in .png, .plist or .mp3 in the game's sources.
std::set<std::string> namesInCode() {
  // Group 1 is the whole name without its quotes, which is what the caller stores. Names holding a
  // quote, backslash or newline do not match.
  static const std::regex literal("\"([^\"\\\\\\n]*\\.(png|plist|mp3))\"");
  std::set<std::string> names;
  for (const char* dir : {"shell", "menus", "rooms"}) {
    const fs::path root = AssetPack::root() / dir;
    // The directory iterator would throw on a folder that does not exist.
    if (!fs::exists(root)) continue;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
      const std::string ext = e.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(e.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string s = withoutComments(text.str());
      for (std::sregex_iterator it(s.begin(), s.end(), literal), end; it != end; ++it) names.insert((*it)[1]);
    }
  }
  return names;
}

// Pack files a name stands for: itself, or every numbered file of a "%d" format.
std::set<std::string> expand(const std::string& name) {
  std::set<std::string> out;
  const size_t at = name.find("%d");
  if (at == std::string::npos) {
    // A plain name comes back even when the pack lacks it, so callers still have to look it up.
    out.insert(name);
    return out;
  }
  const std::string head = name.substr(0, at), tail = name.substr(at + 2);
  for (const auto& [file, entry] : pack().entries()) {
    // Asks for at least one character between head and tail, which also keeps the substr length
    // below from wrapping. For NoSuch_%d.png the head has 7 characters and the tail 4, so
    // NoSuch_.png with its 11 is passed over, while NoSuch_12.png leaves "12".
    if (file.size() <= head.size() + tail.size() || file.rfind(head, 0) != 0) continue;
    if (file.compare(file.size() - tail.size(), tail.size(), tail) != 0) continue;
    const std::string number = file.substr(head.size(), file.size() - head.size() - tail.size());
    if (number.find_first_not_of("0123456789") == std::string::npos) out.insert(file);
  }
  return out;
}

std::set<std::string> particleTextures() {
  std::set<std::string> textures;
  for (const auto& [name, entry] : pack().entries()) {
    if (entry.kind != "particle") continue;
    pugi::xml_document doc;
    doc.load_file(pack().file(name).c_str());
    for (pugi::xml_node key : doc.child("plist").child("dict").children("key")) {
      // In a plist the value is the element right after its key. A description that fails to load
      // has no keys and simply adds no texture.
      if (std::string(key.text().get()) == "textureFileName") textures.insert(key.next_sibling().text().get());
    }
  }
  return textures;
}

TEST(AssetNames, EveryNameInTheCodeIsInThePack) {
  for (const std::string& name : namesInCode()) {
    const std::set<std::string> files = expand(name);
    // Only a numbered format can come back empty; a missing plain name is caught by the lookup on
    // the next line.
    EXPECT_FALSE(files.empty()) << name << " is used by the code but has no file";
    for (const std::string& f : files) EXPECT_TRUE(pack().find(f)) << name << " -> " << f;
  }
}

TEST(AssetNames, EveryRequiredNameIsInThePack) {
  for (const std::string& name : AssetPack::listLines("expected-names.txt")) EXPECT_TRUE(pack().find(name)) << name;
}

TEST(AssetNames, EveryFileOfThePackIsUsed) {
  std::set<std::string> used = particleTextures();
  for (const std::string& name : AssetPack::listLines("expected-names.txt")) used.insert(name);
  for (const std::string& name : namesInCode()) {
    // A format marks all its numbered files as used, even one numbered past the room's count; the
    // exact counts in the next test catch that for the formats listed there.
    for (const std::string& f : expand(name)) used.insert(f);
  }
  for (const auto& [name, entry] : pack().entries()) EXPECT_TRUE(used.count(name)) << name << " is used by nothing";
}

TEST(AssetNames, NumberedFormatsExpandOverTheirFiles) {
  // Equality fails both on a gap in the numbers and on a stray extra file.
  EXPECT_EQ(expand(BathroomLayout::kDirtItemFormat).size(), std::size_t(BathroomLayout::kItemCount));
  // One thumbnail for each page of level selection.
  EXPECT_EQ(expand(MenusLayout::LevelSelection::kThumbnailFormat).size(), std::size_t(Level_screen::kLastRoom));
  EXPECT_EQ(expand(MenusLayout::Settings::kItemFormat).size(), 4u);
  EXPECT_EQ(expand(GardenLayout::kLitterFormat).size(), std::size_t(GardenLayout::kLitterCount));
  EXPECT_TRUE(expand("NoSuch_%d.png").empty());
}

}  // namespace
