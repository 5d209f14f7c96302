#pragma once
// Where scene objects and components live in memory.
//
// The frame passes (fixed steps, updates, the match's scans, drawing) go over every note's object,
// transform, note component and renderers, each in a heap block of its own. From the general heap
// those blocks lie wherever a free hole was, spread over many pages, and with a few thousand notes
// alive the page table entries for them no longer stay in the processor's cache between passes.
// So `GameObject` and `Component` take their memory from here: blocks are handed out in creation
// order from large chunks that ask the system for huge pages, so one object's blocks (and those of
// the children a clone makes right after it) lie side by side and a few pages hold them all.
//
// Rules: main thread only, like the object registry; a freed block waits in a list for the next
// block of its size; chunks are kept for the process's life. Blocks larger than a chunk's share
// come from the general heap. Under AddressSanitizer every block comes from the general heap, so
// the sanitizer still sees each object's life.

#include <cstddef>

namespace engine::ObjectArena {

void* Allocate(std::size_t size);
void Free(void* block, std::size_t size) noexcept;

// Blocks handed out from the chunks so far in this process (not those of the general heap), so
// that a counting allocator counts objects made in steady play as the allocations they are.
long BlocksHandedOut();

}  // namespace engine::ObjectArena
