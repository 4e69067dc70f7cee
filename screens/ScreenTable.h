#pragma once

#include <span>

// The one place above the menus and the rooms that knows both: it hands each
// the other's factories through the shell.
class ScreenTable {
 public:
  // Fills in the shell's screen factories; hosts call it before the launch.
  static void install();
  // The pictures and particle descriptions the screens after the splash show
  // first, in order, for the hosts to read ahead before the rest of the pack.
  static std::span<const char* const> shownFirst();
  // The pictures the launch itself shows (the splash), which a host decoding
  // beside the game has ready before it launches.
  static std::span<const char* const> shownAtLaunch();
};
