/*
 * Turns plain names into files of one shared folder. Reading goes through locate, which checks the
 * name before touching the disk; failures give an empty result and a warning, not an exception.
 */
#include "engine/Assets.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/Warnings.h"

namespace engine {
namespace {

std::filesystem::path& currentFolder() {
  // Set on first use, so the default is there even for a caller that runs during static
  // initialization.
  static std::filesystem::path folder = PELLINQUA_DEFAULT_ASSETS;
  return folder;
}

}  // namespace

void Assets::setFolder(const std::filesystem::path& folder) { currentFolder() = folder; }

const std::filesystem::path& Assets::folder() { return currentFolder(); }

bool Assets::isPlainName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  // Both slash styles are refused on every platform, as is an embedded null character, which would
  // cut the name short in C calls.
  return name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

std::optional<std::filesystem::path> Assets::locate(const std::string& name) {
  if (!isPlainName(name)) {
    Warnings::once("name:" + name, "asset name \"" + name + "\" is not a plain file name; ignored");
    return std::nullopt;
  }
  std::filesystem::path path = currentFolder() / name;
  // With an error code the check reports false instead of throwing, so an unreadable path counts
  // as not found.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    Warnings::once("missing:" + path.string(), "asset \"" + name + "\" not found in " + currentFolder().string());
    return std::nullopt;
  }
  return path;
}

std::optional<std::vector<std::uint8_t>> Assets::read(const std::string& name) {
  auto path = locate(name);
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) {
    Warnings::once("unreadable:" + path->string(), "asset \"" + name + "\" cannot be read");
    return std::nullopt;
  }
  // Copies raw bytes, whitespace included. An empty file gives an empty vector, which differs from
  // no result.
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Assets::pictureNames() {
  std::vector<std::string> names;
  std::error_code error;
  for (auto it = std::filesystem::directory_iterator(currentFolder(), error);
       !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    if (it->path().extension() == ".png" && it->is_regular_file(error)) names.push_back(it->path().filename());
  }
  // Directory order is unspecified, so sorting makes the list repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine
