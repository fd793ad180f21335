/*
 * Rounds requests up to power-of-two classes and keeps a list of freed blocks for each, reusing
 * the last one freed first. Free works out the class again from the size, so it must be the size
 * given to Allocate.
 */
#include "engine/core/frame_pool.h"

#include <array>
#include <new>

namespace tempest::engine {
namespace {

// Size classes double from 64 bytes; larger frames go straight to the heap.
constexpr std::size_t kMinClass = 64;
constexpr int kClasses = 8;  // up to 8 KiB

struct FreeBlock {
  FreeBlock* next;
};

std::array<FreeBlock*, kClasses>& FreeLists() {
  static std::array<FreeBlock*, kClasses> lists{};
  return lists;
}

int ClassOf(std::size_t size) {
  std::size_t c = kMinClass;
  for (int i = 0; i < kClasses; ++i, c *= 2)
    if (size <= c) return i;
  return -1;
}

}  // namespace

void* FramePool::Allocate(std::size_t size) {
  const int c = ClassOf(size);
  if (c < 0) return ::operator new(size);
  FreeBlock*& head = FreeLists()[static_cast<std::size_t>(c)];
  if (head) {
    FreeBlock* b = head;
    head = b->next;
    return b;
  }
  // Takes the full class size so the block fits later requests of its class: 100 bytes is class 1,
  // 64 << 1 = 128.
  return ::operator new(kMinClass << c);
}

void FramePool::Free(void* block, std::size_t size) {
  const int c = ClassOf(size);
  if (c < 0) {
    ::operator delete(block);
    return;
  }
  auto* b = static_cast<FreeBlock*>(block);
  FreeBlock*& head = FreeLists()[static_cast<std::size_t>(c)];
  b->next = head;
  head = b;
}

}  // namespace tempest::engine
