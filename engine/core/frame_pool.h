#pragma once
// FramePool: recycles routine frames by size class so steady play allocates nothing.
#include <cstddef>

namespace tempest::engine {

class FramePool {
 public:
  /// A block of at least `size` bytes, from the pool when a freed one fits.
  static void* Allocate(std::size_t size);
  /// Returns a block taken with Allocate(size).
  static void Free(void* block, std::size_t size);
};

}  // namespace tempest::engine
