#pragma once

#include <cstdio>
#include <cstdlib>

// A broken promise stops the run where libFuzzer (or the replay) sees it.
#define FUZZ_CHECK(condition, what)                                           \
  do {                                                                        \
    if (!(condition)) {                                                       \
      std::fprintf(stderr, "fuzz check failed: %s (%s)\n", what, #condition); \
      std::abort();                                                           \
    }                                                                         \
  } while (0)
