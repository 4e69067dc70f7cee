/*
 * Resolves a sound name to a path in the asset folder, or warns and gives nothing when the file is
 * unusable.
 */
#include "engine/SoundFiles.h"

#include "engine/Assets.h"
#include "engine/Warnings.h"

namespace engine {

std::optional<std::filesystem::path> SoundFiles::locate(const std::string& name) {
  if (!Assets::isPlainName(name)) return Assets::locate(name);  // warns about the name
  const std::filesystem::path path = Assets::folder() / name;
  std::error_code error;
  // The error_code overload reports a failed lookup as false instead of throwing.
  if (!std::filesystem::is_regular_file(path, error)) {
    warnUnplayable(name, path, "not found in " + Assets::folder().string());
    return std::nullopt;
  }
  // On failure the size returned is not 0, so the error has to be tested as well.
  const auto size = std::filesystem::file_size(path, error);
  if (error || size == 0) {
    warnUnplayable(name, path, error ? "it cannot be read" : "the file is empty");
    return std::nullopt;
  }
  return path;
}

void SoundFiles::warnUnplayable(const std::string& name, const std::filesystem::path& path, const std::string& why) {
  // Keyed by path, so a second problem with the same file adds no further warning.
  Warnings::once("sound:" + path.string(), "sound \"" + name + "\" cannot be played: " + why);
}

}  // namespace engine
