#include "game/support/callback.h"

#include <algorithm>

namespace tempest::game {

Callback::Token Callback::Add(Handler handler) {
  if (!handler) return 0;
  const Token t = next_++;
  entries_.push_back({t, std::move(handler)});
  ++live_;
  return t;
}

void Callback::Remove(Token token) {
  for (Entry& e : entries_) {
    if (e.token != token || !e.handler) continue;
    e.handler = nullptr;
    --live_;
    break;
  }
  if (raising_ == 0) Compact();
}

void Callback::Invoke() {
  if (live_ == 0) return;
  ++raising_;
  // Handlers added during the raise sit past `n` and wait for the next one.
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
    if (!entries_[i].handler) continue;
    Handler h = entries_[i].handler;  // survives a handler that removes itself
    h();
  }
  if (--raising_ == 0) Compact();
}

void Callback::Compact() {
  std::erase_if(entries_, [](const Entry& e) { return !e.handler; });
}

}  // namespace tempest::game
