#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The asset pack as the manifest describes it, plus access to the files.
class AssetPack {
 public:
  struct Entry {
    std::string name;
    std::string kind;  // picture, particle or sound
    int width = 0;
    int height = 0;
    double seconds = 0;
  };

  static const AssetPack& instance();

  static std::filesystem::path root();
  std::filesystem::path file(const std::string& name) const { return root() / "assets" / name; }
  const std::map<std::string, Entry>& entries() const { return entries_; }
  const Entry* find(const std::string& name) const;
  // Lines of a checked-in list under art/, without comments and blank lines.
  static std::vector<std::string> listLines(const std::string& artFile);

 private:
  AssetPack();
  std::map<std::string, Entry> entries_;
};
