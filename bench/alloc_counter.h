#pragma once
// Counts heap allocations made by the benchmark program, so benchmarks can report them.
#include <cstdint>

namespace tempest::bench {

/// Heap allocations since the program started.
std::uint64_t AllocationCount();

}  // namespace tempest::bench
