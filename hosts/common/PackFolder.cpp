/*
 * Looks beside the running binary first, then falls back to a path fixed at compile time.
 */
#include "hosts/common/PackFolder.h"

#include <system_error>

std::filesystem::path PackFolder::find() {
  std::error_code error;
  // The binary's own path, whatever folder it was started from or through.
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    if (auto installed = installedBeside(executable)) return *installed;
  }
  return PELLINQUA_DEFAULT_ASSETS;
}

std::optional<std::filesystem::path> PackFolder::installedBeside(const std::filesystem::path& executable) {
  // A relative path would be resolved against the current folder, not the binary's.
  if (!executable.is_absolute()) return std::nullopt;
  // Folds ".." as text: /opt/bin/../share becomes /opt/share.
  const std::filesystem::path folder = (executable.parent_path() / PELLINQUA_INSTALLED_PACK).lexically_normal();
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
  return folder;
}
