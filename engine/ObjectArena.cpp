#include "engine/ObjectArena.h"

#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define TAPLINE_OBJECT_ARENA 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAPLINE_OBJECT_ARENA 0
#endif
#endif
#if !defined(TAPLINE_OBJECT_ARENA) && defined(__linux__) && defined(MADV_HUGEPAGE)
#define TAPLINE_OBJECT_ARENA 1
#endif
#if !defined(TAPLINE_OBJECT_ARENA)
#define TAPLINE_OBJECT_ARENA 0
#endif

namespace engine::ObjectArena {
namespace {

long g_blocks = 0;

#if TAPLINE_OBJECT_ARENA

constexpr std::size_t kGranule = 64;          // a cache line: every block's alignment and size step
constexpr std::size_t kLargest = 4096;        // larger blocks come from the general heap
constexpr std::size_t kChunk = 2u << 20;      // one huge page
constexpr std::size_t kClasses = kLargest / kGranule;

struct FreeBlock {
    FreeBlock* next;
};

struct Arena {
    char* next = nullptr;  // the current chunk's first unused byte
    char* end = nullptr;
    FreeBlock* free[kClasses + 1] = {};  // by size in granules
};

Arena& A() {
    static Arena* a = new Arena();  // blocks may be freed after static destructors run
    return *a;
}

std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule; }

// A chunk aligned on its own size, so that the system can back it with one huge page; null when
// the system has no memory to map.
char* NewChunk() {
    void* raw = mmap(nullptr, 2 * kChunk, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kChunk - 1) & ~(kChunk - 1);
    if (aligned > start) munmap(raw, aligned - start);
    const std::uintptr_t tail = aligned + kChunk;
    if (start + 2 * kChunk > tail) munmap(reinterpret_cast<void*>(tail), start + 2 * kChunk - tail);
    auto* chunk = reinterpret_cast<char*>(aligned);
    madvise(chunk, kChunk, MADV_HUGEPAGE);  // a hint: without huge pages the chunk still serves
    return chunk;
}

#endif

}  // namespace

void* Allocate(std::size_t size) {
#if TAPLINE_OBJECT_ARENA
    if (size <= kLargest) {
        ++g_blocks;
        Arena& a = A();
        const std::size_t c = ClassOf(size);
        if (FreeBlock* b = a.free[c]) {
            a.free[c] = b->next;
            return b;
        }
        const std::size_t bytes = c * kGranule;
        if (static_cast<std::size_t>(a.end - a.next) < bytes) {
            // The rest of the old chunk is too small for this block; it serves no later one.
            char* chunk = NewChunk();
            if (!chunk) throw std::bad_alloc();
            a.next = chunk;
            a.end = chunk + kChunk;
        }
        void* block = a.next;
        a.next += bytes;
        return block;
    }
#endif
    return ::operator new(size);
}

void Free(void* block, std::size_t size) noexcept {
    if (!block) return;
#if TAPLINE_OBJECT_ARENA
    if (size <= kLargest) {
        Arena& a = A();
        const std::size_t c = ClassOf(size);
        auto* b = static_cast<FreeBlock*>(block);
        b->next = a.free[c];
        a.free[c] = b;
        return;
    }
#else
    (void)size;
#endif
    ::operator delete(block);
}

long BlocksHandedOut() { return g_blocks; }

}  // namespace engine::ObjectArena
