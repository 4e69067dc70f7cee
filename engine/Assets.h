#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Every picture, particle description and sound is found by its plain file name in
// one asset folder. Names that could reach outside that folder are refused.
class Assets {
 public:
  static void setFolder(const std::filesystem::path& folder);
  static const std::filesystem::path& folder();

  static bool isPlainName(const std::string& name);
  // The file's path when the name is plain and the file exists; otherwise warns once
  // and returns nothing.
  static std::optional<std::filesystem::path> locate(const std::string& name);
  static std::optional<std::vector<std::uint8_t>> read(const std::string& name);
  // The plain names of the folder's pictures (".png"), sorted.
  static std::vector<std::string> pictureNames();
};

}  // namespace engine
