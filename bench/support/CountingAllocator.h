#pragma once

// Benchmarks that report heap allocations link CountingAllocator.cpp, which replaces the global
// operator new with one that counts every call.

namespace bench {

// Allocations made through operator new so far in this process.
long AllocationCount();

}  // namespace bench
