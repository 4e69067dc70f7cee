#pragma once

#include <filesystem>

// Writes a valid PNG of `side` x `side` black pixels at one bit each, row by row:
// a few kilobytes on disk for a picture that takes side * side * 4 bytes decoded.
// For packs too large to commit, made at test time. False when it cannot be written.
bool writeBlankPicture(const std::filesystem::path& file, int side);
