#include "engine/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine::detail {

// Straight to stderr and out: the logger may be what is broken, and nothing should run after.
void AssertFailed(const char* condition, const char* message, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: assertion failed: %s\n  %s\n", file, line, condition, message);
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine::detail
