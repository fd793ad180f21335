/*
 * Keeps entries sorted by serial for binary search. During a walk, removed entries are only
 * blanked, because erasing them would shift the walk's index; Compact erases the blanks
 * afterwards.
 */
#include "engine/core/hook_list.h"

#include <algorithm>

namespace tempest::engine {

std::vector<HookList::Entry>::iterator HookList::Seek(std::uint64_t serial) {
  return std::lower_bound(entries_.begin(), entries_.end(), serial,
                          [](const Entry& e, std::uint64_t s) { return e.serial < s; });
}

void HookList::Add(std::uint64_t serial, Component* c) {
  const auto at = Seek(serial);
  if (at != entries_.end() && at->serial == serial) {
    // Also refills a slot blanked earlier in the same walk, before compaction can drop it.
    at->component = c;
    return;
  }
  const auto index = static_cast<std::size_t>(at - entries_.begin());
  entries_.insert(at, {serial, c});
  // Slid in before the walk's place: the entry being visited moved one along.
  if (walking_ && index <= cursor_) ++cursor_;
}

void HookList::Remove(std::uint64_t serial) {
  const auto at = Seek(serial);
  if (at == entries_.end() || at->serial != serial || !at->component) return;
  at->component = nullptr;
  holes_ = true;
  if (!walking_) Compact();
}

void HookList::Compact() {
  if (!holes_) return;
  std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
  holes_ = false;
}

}  // namespace tempest::engine
