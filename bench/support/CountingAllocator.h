#pragma once
// Counts the heap allocations of each thread of the benchmark's process:
// linked into a benchmark, it replaces the global operator new.
#include <cstdint>

namespace Bench {

// Allocations the calling thread has made since it started.
std::uint64_t Allocations();

}  // namespace Bench
