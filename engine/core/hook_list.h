#pragma once
// HookList: the components one per-frame hook may be called on, in creation order, so a frame
// walks the few live ones instead of every component of the world (pools keep hundreds asleep).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tempest::engine {

class Component;

class HookList {
 public:
  HookList() { entries_.reserve(256); }

  /// Puts `c` (creation serial `serial`) on the list; already on it, nothing changes. During a
  /// walk, one placed after the component being called is still reached in this walk.
  void Add(std::uint64_t serial, Component* c);
  /// Takes the component of `serial` off the list; a walk under way skips it.
  void Remove(std::uint64_t serial);

  /// Calls `visit(c)` on every component on the list, in creation order, including those
  /// added after the walk's place while it runs. `visit` returns false to take the component
  /// off the list (switched off, or its hook turned out empty).
  template <class Visit>
  void Walk(Visit visit) {
    walking_ = true;
    for (cursor_ = 0; cursor_ < entries_.size(); ++cursor_) {
      Component* c = entries_[cursor_].component;
      if (c && !visit(c)) {
        entries_[cursor_].component = nullptr;
        holes_ = true;
      }
    }
    walking_ = false;
    Compact();
  }

 private:
  struct Entry {
    std::uint64_t serial;
    Component* component;  // null: taken off, the slot goes at the next compaction
  };
  std::vector<Entry>::iterator Seek(std::uint64_t serial);
  void Compact();

  std::vector<Entry> entries_;  // sorted by serial
  std::size_t cursor_ = 0;      // the entry being visited while walking_
  bool walking_ = false;
  bool holes_ = false;
};

}  // namespace tempest::engine
