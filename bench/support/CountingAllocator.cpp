#include "bench/support/CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/ObjectArena.h"

namespace {
std::atomic<long> g_allocations{0};

void* Allocate(std::size_t size) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
}  // namespace

// Objects and components come from the engine's own chunks, which count as the heap.
long bench::AllocationCount() {
    return g_allocations.load(std::memory_order_relaxed) + engine::ObjectArena::BlocksHandedOut();
}

// Every plain form is replaced, so what one of them hands out the matching delete frees (a
// sanitizer checks that new and delete pair up, and its own forms would not pair with these).
void* operator new(std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
// The counting operator new hands out malloc'd memory, so its deletes free it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop
