#pragma once
// Programmer-mistake checks. They stay on in every development build (NDEBUG does not drop them).
#include <cstdio>
#include <cstdlib>

#define TEMPEST_ASSERT(cond)                                                              \
  do {                                                                                    \
    if (!(cond)) {                                                                        \
      std::fprintf(stderr, "%s:%d: assertion failed: %s\n", __FILE__, __LINE__, #cond); \
      std::abort();                                                                       \
    }                                                                                     \
  } while (0)
