/*
 * Keeps calls in the order they were asked for and moves the due ones to a second list before
 * running them, so a callback can add or cancel calls meanwhile. Cancel therefore has to reach
 * both lists.
 */
#include "engine/core/delayed_calls.h"

#include <algorithm>
#include <cstring>

#include "engine/core/game_time.h"

namespace tempest::engine {

DelayedCalls::DelayedCalls(const GameTime& time) : time_(time) {
  calls_.reserve(64);
  dueNow_.reserve(64);
}

void DelayedCalls::Add(const Component* owner, const char* name, float delay,
                       std::function<void()> call) {
  calls_.push_back(Call{owner, name, time_.time + delay, time_.frameCount, std::move(call), false});
}

bool DelayedCalls::SameName(const char* a, const char* b) {
  return a == b || (a && b && std::strcmp(a, b) == 0);
}

void DelayedCalls::Cancel(const Component* owner, const char* name) {
  auto match = [&](const Call& c) { return c.owner == owner && (!name || SameName(c.name, name)); };
  std::erase_if(calls_, match);
  // Calls already taken for this batch are only flagged, since erasing one would shift the entries
  // RunDue is walking by index.
  for (Call& c : dueNow_)
    if (match(c)) c.cancelled = true;
}

bool DelayedCalls::IsPending(const Component* owner, const char* name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    return c.owner == owner && SameName(c.name, name);
  });
}

void DelayedCalls::RunDue() {
  // Take the due calls out first: a call may ask for or cancel others.
  for (auto it = calls_.begin(); it != calls_.end();) {
    // Even a zero delay waits for a later frame. The slack absorbs rounding: at time 1.9999995 a
    // call due at 2.0 runs.
    if (it->askedFrame < time_.frameCount && time_.time + 1e-6 >= it->due) {
      dueNow_.push_back(std::move(*it));
      it = calls_.erase(it);
    } else {
      ++it;
    }
  }
  for (std::size_t i = 0; i < dueNow_.size(); ++i)
    if (!dueNow_[i].cancelled) dueNow_[i].call();
  dueNow_.clear();
}

}  // namespace tempest::engine
