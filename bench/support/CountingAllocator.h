#pragma once

// Benchmarks that report heap allocations link CountingAllocator.cpp, which replaces the global
// operator new with one that counts every call.

namespace bench {

// Allocations made through operator new so far in this process, with the blocks of scene objects
// and components the engine's object arena handed out.
long AllocationCount();

}  // namespace bench
