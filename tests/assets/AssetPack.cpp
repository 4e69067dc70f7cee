/*
 * Reads the tab-separated manifest into a map on the first instance() call and answers lookups
 * from it afterwards. The root directory is fixed at compile time.
 */
#include "AssetPack.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

std::filesystem::path AssetPack::root() { return PELLINQUA_SOURCE_DIR; }

const AssetPack& AssetPack::instance() {
  static const AssetPack pack;
  return pack;
}

std::vector<std::string> AssetPack::listLines(const std::string& artFile) {
  std::ifstream in(root() / "art" / artFile);
  if (!in) throw std::runtime_error("cannot read art/" + artFile);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    // Only a '#' in the first column marks a comment; a line of spaces is kept.
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  }
  return lines;
}

AssetPack::AssetPack() {
  for (const std::string& line : listLines("manifest.tsv")) {
    std::istringstream row(line);
    Entry e;
    std::string w, h, s;
    std::getline(row, e.name, '\t');
    std::getline(row, e.kind, '\t');
    std::getline(row, w, '\t');
    std::getline(row, h, '\t');
    std::getline(row, s, '\t');
    // Numbers are converted only for the kind that needs them, since std::stoi and std::stod throw
    // on an empty column.
    if (e.kind == "picture") {
      e.width = std::stoi(w);
      e.height = std::stoi(h);
    } else if (e.kind == "sound") {
      e.seconds = std::stod(s);
    }
    // If a name is repeated, the last row wins.
    entries_[e.name] = e;
  }
}

const AssetPack::Entry* AssetPack::find(const std::string& name) const {
  auto it = entries_.find(name);
  // The pointer stays valid because the map does not change after construction.
  return it == entries_.end() ? nullptr : &it->second;
}
