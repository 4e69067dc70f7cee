/*
 * Asks the platform for its exit dialog through a static Java method.
 */
#include "shell/ExitDialog.h"

#include "engine/JavaBridge.h"

bool ExitDialog::show() {
  auto method = engine::JavaBridge::findStaticMethod(kClassPath, kMethod, kSignature);
  if (!method) return false;
  (*method)();
  return true;
}
