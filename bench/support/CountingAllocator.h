#pragma once
// Counts the heap allocations of the benchmark's process: linked into a
// benchmark, it replaces the global operator new.
#include <cstdint>

namespace Bench {

// Allocations made since the process started, on any thread.
std::uint64_t Allocations();

}  // namespace Bench
