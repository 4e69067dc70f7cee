#pragma once

// The one place above the menus and the rooms that knows both: it hands each
// the other's factories through the shell.
class ScreenTable {
 public:
  // Fills in the shell's screen factories; hosts call it before the launch.
  static void install();
};
