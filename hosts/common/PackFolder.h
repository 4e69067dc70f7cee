#pragma once

#include <filesystem>
#include <optional>

// The asset pack a host reads when none is named: the one installed beside the
// binary (its data folder, PELLINQUA_INSTALLED_PACK relative to the binary's own
// folder), otherwise the pack of the source tree the binary was built from.
class PackFolder {
 public:
  static std::filesystem::path find();
  // The installed pack's folder for a binary at `executable`, when that folder is there.
  static std::optional<std::filesystem::path> installedBeside(const std::filesystem::path& executable);
};
