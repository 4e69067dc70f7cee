#pragma once

// The platform's exit-confirmation dialog, reached through the Java bridge.
class ExitDialog {
 public:
  static constexpr const char* kClassPath = "com/vantrell/Brontavelle/AppActivity";
  static constexpr const char* kMethod = "AlertDialougeBox";
  static constexpr const char* kSignature = "()V";

  // Looks the method up on every call and calls it only when it is there;
  // returns whether it was called.
  static bool show();
};
