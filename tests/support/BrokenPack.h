#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A copy of the game's asset pack in a folder of its own, to break files in
// without touching the pack; removed with the object.
class BrokenPack {
 public:
  enum class Damage { Missing, Empty, Truncated, WrongFormat };

  BrokenPack();
  ~BrokenPack();
  BrokenPack(const BrokenPack&) = delete;
  BrokenPack& operator=(const BrokenPack&) = delete;

  const std::filesystem::path& folder() const { return folder_; }
  // The pack's file names with this extension (".png"), in name order.
  std::vector<std::string> filesEndingIn(const std::string& extension) const;
  // Missing: removed. Empty: no bytes. Truncated: its first third. WrongFormat:
  // another kind's bytes in its place (a picture gets a property list, anything
  // else a picture).
  void damage(const std::string& file, Damage how);
  static const char* describe(Damage how);

 private:
  std::filesystem::path folder_;
};
