/*
 * Copies the whole asset pack into a temporary folder when constructed, spoils single files there
 * on request and deletes the folder when destroyed. The pack itself is only read: it supplies the
 * copy, the list of names and the bytes of the wrong kind.
 */
#include "BrokenPack.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <set>

namespace {

const std::filesystem::path kPack = PELLINQUA_DEFAULT_ASSETS;
// Small files of the other kinds, from the pack itself.
constexpr const char* kSomePicture = "CommonDummy.png";
constexpr const char* kSomePropertyList = "spray.plist";

std::filesystem::path freshFolder() {
  // The process id keeps parallel test processes apart, the counter keeps objects within one
  // process apart.
  static std::atomic<int> made = 0;
  return std::filesystem::temp_directory_path() /
         ("pellinqua-broken-pack-" + std::to_string(getpid()) + "-" + std::to_string(made++));
}

std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

BrokenPack::BrokenPack() : folder_(freshFolder()) {
  // An earlier process with the same id may have left a folder of this name.
  std::filesystem::remove_all(folder_);
  std::filesystem::copy(kPack, folder_, std::filesystem::copy_options::recursive);
}

BrokenPack::~BrokenPack() {
  std::error_code ignored;
  // The overload with an error code does not throw on a failed removal, which would end the
  // program from a destructor.
  std::filesystem::remove_all(folder_, ignored);
}

std::vector<std::string> BrokenPack::filesEndingIn(const std::string& extension) const {
  // Directory order is unspecified; the set sorts the names.
  std::set<std::string> names;
  // Lists the pack and not the copy, so a file already removed by damage is still named.
  for (const auto& entry : std::filesystem::directory_iterator(kPack)) {
    if (entry.path().extension() == extension) names.insert(entry.path().filename().string());
  }
  return {names.begin(), names.end()};
}

void BrokenPack::damage(const std::string& file, Damage how) {
  const std::filesystem::path path = folder_ / file;
  switch (how) {
    case Damage::Missing:
      std::filesystem::remove(path);
      break;
    case Damage::Empty:
      write(path, "");
      break;
    case Damage::Truncated: {
      const std::string whole = bytesOf(path);
      // Rounded down: 10 bytes leave 3, and fewer than 3 leave none.
      write(path, whole.substr(0, whole.size() / 3));
      break;
    }
    case Damage::WrongFormat:
      // Taken from the pack, so earlier damage to the copy cannot change these bytes.
      write(path, bytesOf(kPack / (path.extension() == ".png" ? kSomePropertyList : kSomePicture)));
      break;
  }
}

const char* BrokenPack::describe(Damage how) {
  switch (how) {
    case Damage::Missing:
      return "missing";
    case Damage::Empty:
      return "empty";
    case Damage::Truncated:
      return "truncated";
    case Damage::WrongFormat:
      return "wrong format";
  }
  return "";
}
