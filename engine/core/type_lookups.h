#pragma once
// TypeLookups: remembered answers to "which of these is a T?", for the lookups a frame repeats
// (a system of the world, a component of an object). Room for `kRoom` answers, kept in place
// so remembering never allocates; past that the oldest answer makes way.
#include <array>
#include <cstddef>

namespace tempest::engine {

template <std::size_t kRoom>
class TypeLookups {
 public:
  /// The remembered answer for T, or `search()`'s (a T* or null), remembered from then on.
  template <class T, class Search>
  T* Get(Search search) {
    const void* key = &kKey<T>;
    for (std::size_t i = 0; i < count_; ++i)
      if (entries_[i].type == key) return static_cast<T*>(entries_[i].found);
    T* found = search();
    Entry& slot = count_ < kRoom ? entries_[count_++] : entries_[next_++ % kRoom];
    slot = {key, const_cast<void*>(static_cast<const void*>(found))};
    return found;
  }
  /// Forgets every answer: what they were searched in has changed.
  void Clear() { count_ = next_ = 0; }

 private:
  // One address per type, the key of its answer.
  template <class T>
  static constexpr char kKey = 0;
  struct Entry {
    const void* type;
    void* found;  // the T* found, or null
  };
  std::array<Entry, kRoom> entries_{};
  std::size_t count_ = 0;
  std::size_t next_ = 0;  // the slot to give up next once all are taken
};

}  // namespace tempest::engine
