// The pack against its manifest: every file listed and every listed file
// present, pictures decode at their listed size, particle descriptions carry
// the keys the emitters read, sounds decode to their listed length.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "AssetPack.h"
#include "SoundDecoder.h"
#include "menus/MenusLayout.h"
#include "rooms/BathroomLayout.h"
#include "rooms/BedroomLayout.h"
#include "rooms/GardenLayout.h"
#include "rooms/KitchenLayout.h"
#include "rooms/SinkLayout.h"
#include "rooms/ToiletLayout.h"
#include "shell/DesignGrid.h"

namespace fs = std::filesystem;

namespace {

// Compares the files on disk with the manifest entries and then opens them by kind: pictures
// through stb_image, particle descriptions through pugixml, and sounds through their MP3 header
// and SoundDecoder. The tests walk the same entry list and skip the kinds they do not handle, so a
// file with a wrong kind would miss its checks; a separate test ties kind to file extension for
// that reason. Lengths and sizes in the manifest are the reference, and later tests rely on them
// without decoding again.
const AssetPack& pack() { return AssetPack::instance(); }

std::set<std::string> filesInPack() {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(AssetPack::root() / "assets")) {
    if (e.is_regular_file()) names.insert(e.path().filename().string());  // icons/ lies beside the pack
  }
  return names;
}

TEST(AssetManifest, ListsExactlyTheFilesOfThePack) {
  const std::set<std::string> files = filesInPack();
  // With no files found the loop below would pass without testing anything.
  ASSERT_FALSE(files.empty());
  for (const std::string& f : files) EXPECT_TRUE(pack().find(f)) << f << " is not in art/manifest.tsv";
  // The second direction: the loop above finds files without an entry, this one entries without a
  // file.
  for (const auto& [name, entry] : pack().entries()) EXPECT_TRUE(files.count(name)) << name << " is listed but missing";
}

TEST(AssetManifest, KindsFollowTheFileNames) {
  const std::map<std::string, std::string> kinds = {{".png", "picture"}, {".plist", "particle"}, {".mp3", "sound"}};
  for (const auto& [name, entry] : pack().entries()) {
    const auto it = kinds.find(fs::path(name).extension().string());
    // Has to stop the test, because the next line reads through the iterator. Extensions are
    // compared with their dot and in exact case, so .PNG would fail here.
    ASSERT_NE(it, kinds.end()) << name;
    EXPECT_EQ(entry.kind, it->second) << name;
  }
}

TEST(AssetPictures, DecodeAtTheirListedSize) {
  for (const auto& [name, entry] : pack().entries()) {
    if (entry.kind != "picture") continue;
    int w = 0, h = 0, n = 0;
    // The 4 asks for RGBA output whatever the file holds; n receives the file's own channel count
    // and is not checked.
    unsigned char* data = stbi_load(pack().file(name).c_str(), &w, &h, &n, 4);
    // A picture that fails is reported and the loop goes on to the next one. Freeing a null
    // pointer does nothing, and the size checks then report the mismatch as well.
    EXPECT_NE(data, nullptr) << name << ": " << stbi_failure_reason();
    stbi_image_free(data);
    EXPECT_EQ(w, entry.width) << name;
    EXPECT_EQ(h, entry.height) << name;
  }
}

TEST(AssetPictures, RoomBackgroundsAndScreensFillTheDesignArea) {
  for (const char* name : {BathroomLayout::kBackground, GardenLayout::kBackground, BedroomLayout::kBackground,
                           KitchenLayout::kBackground, ToiletLayout::kBackground, SinkLayout::kBackground,
                           MenusLayout::Title::kBackground, MenusLayout::LevelSelection::kBackground,
                           MenusLayout::Loading::kBackground}) {
    const AssetPack::Entry* e = pack().find(name);
    // The entry is read through this pointer below, so a missing background ends the test here.
    ASSERT_TRUE(e) << name;
    EXPECT_EQ(e->width, kLandscapeDesignSize.width) << name;
    EXPECT_EQ(e->height, kLandscapeDesignSize.height) << name;
  }
}

// Names that must appear in each description. Only their presence is tested against this list; a
// few values are checked separately below.
const std::vector<std::string> kParticleKeys = {"maxParticles",
                                                "duration",
                                                "emitterType",
                                                "particleLifespan",
                                                "particleLifespanVariance",
                                                "angle",
                                                "angleVariance",
                                                "speed",
                                                "speedVariance",
                                                "gravityx",
                                                "gravityy",
                                                "sourcePositionVariancex",
                                                "sourcePositionVariancey",
                                                "sourcePositionx",
                                                "sourcePositiony",
                                                "startParticleSize",
                                                "startParticleSizeVariance",
                                                "finishParticleSize",
                                                "finishParticleSizeVariance",
                                                "rotationStart",
                                                "rotationStartVariance",
                                                "rotationEnd",
                                                "rotationEndVariance",
                                                "startColorRed",
                                                "startColorGreen",
                                                "startColorBlue",
                                                "startColorAlpha",
                                                "startColorVarianceRed",
                                                "startColorVarianceGreen",
                                                "startColorVarianceBlue",
                                                "startColorVarianceAlpha",
                                                "finishColorRed",
                                                "finishColorGreen",
                                                "finishColorBlue",
                                                "finishColorAlpha",
                                                "finishColorVarianceRed",
                                                "finishColorVarianceGreen",
                                                "finishColorVarianceBlue",
                                                "finishColorVarianceAlpha",
                                                "radialAcceleration",
                                                "radialAccelVariance",
                                                "tangentialAcceleration",
                                                "tangentialAccelVariance",
                                                "maxRadius",
                                                "maxRadiusVariance",
                                                "minRadius",
                                                "rotatePerSecond",
                                                "rotatePerSecondVariance",
                                                "blendFuncSource",
                                                "blendFuncDestination",
                                                "textureFileName"};

// Flattens the description into a map from key to the text of the element after it. A file that
// does not parse is reported and gives an empty map; EXPECT is used because ASSERT cannot leave a
// function that returns a value.
std::map<std::string, std::string> readPlist(const std::string& name) {
  pugi::xml_document doc;
  const pugi::xml_parse_result ok = doc.load_file(pack().file(name).c_str());
  EXPECT_TRUE(ok) << name << ": " << ok.description();
  std::map<std::string, std::string> values;
  const pugi::xml_node dict = doc.child("plist").child("dict");
  for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
    // Numbers stay as text, so callers convert them. If a key occurs twice the later value wins.
    values[key.text().get()] = key.next_sibling().text().get();
  }
  return values;
}

TEST(AssetParticles, AreParticleDescriptionsWithTheirTextures) {
  for (const auto& [name, entry] : pack().entries()) {
    if (entry.kind != "particle") continue;
    SCOPED_TRACE(name);
    const auto values = readPlist(name);
    // A missing key is reported by name here; the at() calls further down would throw for it and
    // end the test.
    for (const std::string& key : kParticleKeys) EXPECT_TRUE(values.count(key)) << "missing " << key;
    EXPECT_FALSE(values.count("textureImageData")) << "textures are separate files";
    // The texture has to be a pack file of its own and, two lines down, a picture.
    const AssetPack::Entry* texture = pack().find(values.at("textureFileName"));
    ASSERT_TRUE(texture) << values.at("textureFileName");
    EXPECT_EQ(texture->kind, "picture");
    const int max = std::stoi(values.at("maxParticles"));
    EXPECT_GT(max, 0);
    // Together with the check above this keeps the particle count from 1 to 150.
    EXPECT_LE(max, 150);
    for (const char* blend : {"blendFuncSource", "blendFuncDestination"}) {
      const int v = std::stoi(values.at(blend));
      EXPECT_TRUE(v == 1 || v == 770 || v == 771) << blend << " " << v;
    }
    EXPECT_GT(std::stod(values.at("particleLifespan")), 0);
  }
}

TEST(AssetParticles, BurstsEndAndAmbientEffectsRunOn) {
  for (const char* burst : {"ToolComplete.plist", "color_star_particle.plist", "trainEndParticles.plist"}) {
    // A burst needs a positive duration of at most 1.5 seconds, so that it stops by itself.
    const double d = std::stod(readPlist(burst).at("duration"));
    EXPECT_GT(d, 0) << burst;
    EXPECT_LE(d, 1.5) << burst;
  }
  for (const char* ambient : {"bg_sparkle.plist", "shower_particle.plist", "spray.plist"}) {
    // A duration of -1 marks an effect without an end. Comparing doubles for equality works
    // because -1 is represented exactly.
    EXPECT_EQ(std::stod(readPlist(ambient).at("duration")), -1) << ambient;
  }
}

// MPEG-1 layer III frame header of the first audio frame.
struct FrameInfo {
  // The defaults, rate 0 and not mono, are also what firstFrame returns when it finds no frame, so
  // the sound test fails on them.
  int rate = 0;
  bool mono = false;
};

FrameInfo firstFrame(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Reads the whole file into memory, since the tag in front of the audio can have any length.
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  size_t i = 0;
  if (bytes.size() > 10 && bytes[0] == 'I' && bytes[1] == 'D' && bytes[2] == '3') {
    // Skips an ID3v2 tag: 10 header bytes plus a size stored in four bytes of 7 bits each. Size
    // bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257, so the search starts at byte 267. A size past the
    // end of the file leaves nothing to search and gives the empty result.
    i = 10 + ((bytes[6] & 0x7f) << 21 | (bytes[7] & 0x7f) << 14 | (bytes[8] & 0x7f) << 7 | (bytes[9] & 0x7f));
  }
  // The bound keeps the reads up to bytes[i + 3] inside the file.
  for (; i + 4 < bytes.size(); ++i) {
    // Looks for the sync bits followed by MPEG-1 and layer III. The mask drops the lowest bit,
    // which only tells whether a checksum follows, so both 0xfa and 0xfb are accepted.
    if (bytes[i] == 0xff && (bytes[i + 1] & 0xfe) == 0xfa) {
      static const int rates[] = {44100, 48000, 32000, 0};
      // The rate index is in bits 2 and 3 of the third byte, and the channel mode in the top two
      // bits of the fourth, where 3 is mono. A third byte of 0x90 gives index 0, so 44100, and a
      // fourth byte of 0xc4 gives mode 3. The reserved index 3 yields rate 0.
      return {rates[(bytes[i + 2] >> 2) & 3], ((bytes[i + 3] >> 6) & 3) == 3};
    }
  }
  return {};
}

double peakOf(const std::vector<short>& s) {
  int peak = 0;
  // Widened to int before abs, as the positive of -32768 does not fit in a short.
  for (short v : s) peak = std::max(peak, std::abs(int(v)));
  // Gives a fraction of full scale, from 0 for silence or no samples up to 1.0 for a sample of
  // -32768.
  return peak / 32768.0;
}

// Mean power relative to full scale, in decibels. Since power is already squared, the factor is 10
// and not 20: a steady level of a tenth of full scale has power 0.01 and gives -20. The list must
// not be empty, and silence gives minus infinity, which fails the lower limit.
double rmsDb(const std::vector<short>& s) {
  double sum = 0;
  for (short v : s) sum += double(v) * v;
  return 10 * std::log10(sum / s.size() / (32768.0 * 32768.0));
}

TEST(AssetSounds, DecodeToTheirListedLengthMonoAndBelowFullScale) {
  // Without an open audio device no sound could be decoded, so the test ends before blaming the
  // files.
  ASSERT_TRUE(SoundDecoder::instance().ready()) << "SDL_mixer could not open the dummy audio device";
  for (const auto& [name, entry] : pack().entries()) {
    if (entry.kind != "sound") continue;
    SCOPED_TRACE(name);
    // Rate and channel count are read from the file's own header, separately from what the decoder
    // delivers.
    const FrameInfo frame = firstFrame(pack().file(name));
    EXPECT_EQ(frame.rate, 44100);
    EXPECT_TRUE(frame.mono);
    const std::vector<short> samples = SoundDecoder::instance().decode(pack().file(name));
    // Must come before the level checks, because rmsDb divides by the number of samples.
    ASSERT_FALSE(samples.empty()) << "does not decode";
    // Allows 0.06 seconds either way between the decoded and the listed length.
    EXPECT_NEAR(double(samples.size()) / SoundDecoder::kRate, entry.seconds, 0.06);
    // The limit works out at about 0.891 of full scale, a sample value of roughly 29204.
    EXPECT_LE(peakOf(samples), std::pow(10.0, -1.0 / 20)) << "peak above -1 dBFS";
    // similar loudness: RMS level within a few dB of the others'
    EXPECT_GE(rmsDb(samples), -23) << "much quieter than the other sounds";
    EXPECT_LE(rmsDb(samples), -12) << "much louder than the other sounds";
  }
}

TEST(AssetSounds, EffectsAreShortAndTheTuneIsLong) {
  for (const auto& [name, entry] : pack().entries()) {
    if (entry.kind != "sound") continue;
    // The tune is recognised by its exact file name; any other sound is held to the limits for
    // effects.
    if (name == "MAIN SCRREN.mp3") {
      EXPECT_GE(entry.seconds, 20);
      EXPECT_LE(entry.seconds, 40);
    } else {
      // Works on the listed length alone; the decoding test above is what ties that figure to the
      // real sound.
      EXPECT_LE(entry.seconds, 2.5) << name;  // the praise voice lock lasts 2.5 s
      EXPECT_GE(entry.seconds, 0.05) << name;
    }
  }
}

// The step from the last sample back to the first is no bigger than the
// signal's own steps: no click at the loop point.
TEST(AssetSounds, LoopedSoundsJoinWithoutAClick) {
  for (const char* name : {"MAIN SCRREN.mp3", "pouring_water.mp3"}) {
    const std::vector<short> s = SoundDecoder::instance().decode(pack().file(name));
    // Makes sure there are samples to compare and that the 99 per cent position below falls inside
    // the list of steps.
    ASSERT_GT(s.size(), 1000u) << name;
    std::vector<int> steps;
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(int(s[i]) - int(s[i - 1])));
    // Puts the step at the 99 per cent position in its sorted place without sorting the rest. With
    // 1001 samples there are 1000 steps, and the one at index 990 is taken, so a few extreme jumps
    // do not raise the limit.
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    const int typical = steps[steps.size() * 99 / 100];
    // The join between last and first sample may be as large as that step. The floor of 64 keeps a
    // very smooth or quiet sound from failing over a tiny difference.
    EXPECT_LE(std::abs(int(s.back()) - int(s.front())), std::max(typical, 64)) << name;
  }
}

}  // namespace
