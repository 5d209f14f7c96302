#pragma once
// Assertions for programmer errors: code that breaks a rule of the function it calls (an empty
// Ref dereferenced, an object handed back to its pool twice, a routine started on a component no
// object holds). In debug builds a failed assertion prints its condition, where it is and what the
// caller did wrong, then aborts; release builds leave the check out. The message is a plain
// literal, so a passing check costs a comparison and nothing more.
//
//   ENGINE_ASSERT(index < size(), "read past the end: ask size() first");
//
// Errors in data (a broken chart, a corrupt save, a bad answer from a server) are never asserted:
// they keep their log line and safe fallback, because the player, not the programmer, meets them.

namespace engine::detail {

[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file, int line);

}  // namespace engine::detail

#ifdef NDEBUG
#define ENGINE_ASSERT(condition, message) ((void)sizeof(!(condition)))
#else
#define ENGINE_ASSERT(condition, message) \
    ((condition) ? (void)0 : ::engine::detail::AssertFailed(#condition, message, __FILE__, __LINE__))
#endif
