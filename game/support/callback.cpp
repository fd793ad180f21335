#include "game/support/callback.h"

#include <algorithm>

namespace tempest::game {

Callback::Token Callback::Add(Handler handler) {
  if (!handler) return 0;
  const Token t = next_++;
  // While raised, the list must not move under the handler that runs: newcomers wait aside.
  (raising_ > 0 ? pending_ : entries_).push_back({t, std::move(handler)});
  ++live_;
  return t;
}

void Callback::Remove(Token token) {
  auto drop = [&](std::vector<Entry>& list) {
    for (Entry& e : list) {
      if (e.token != token || e.removed) continue;
      e.removed = true;  // the handler itself lives on until the raise is over
      --live_;
      return true;
    }
    return false;
  };
  if (!drop(entries_)) drop(pending_);
  if (raising_ == 0) Compact();
}

void Callback::Invoke() {
  if (live_ == 0) return;
  ++raising_;
  // Handlers are called where they stand, not copied: a raise costs no allocation.
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (!entries_[i].removed) entries_[i].handler();
  if (--raising_ == 0) Compact();
}

void Callback::Compact() {
  std::erase_if(entries_, [](const Entry& e) { return e.removed; });
  for (Entry& e : pending_)
    if (!e.removed) entries_.push_back(std::move(e));
  pending_.clear();
}

}  // namespace tempest::game
