/*
 * Holds the one shared table, created with empty factories on first use.
 */
#include "shell/ScreenFactories.h"

ScreenFactories& screenFactories() {
  static ScreenFactories factories;
  return factories;
}
