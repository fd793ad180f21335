#pragma once
// UiAction: a multicast callback of the UI (a button's onClick, an event-trigger entry); every
// listener added is called in order, so adding the same handler twice calls it twice.
#include <deque>
#include <functional>
#include <utility>

namespace tempest::engine {

template <class... Args>
class UiAction {
 public:
  using Listener = std::function<void(Args...)>;

  /// Appends a listener; earlier ones stay.
  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  /// Drops every listener added at run time.
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  /// Calls every listener in the order added. A listener added during the call waits for the
  /// next one (a deque, so adding never moves the listener that is running).
  void Invoke(Args... args) const {
    const std::size_t n = listeners_.size();
    for (std::size_t i = 0; i < n && i < listeners_.size(); ++i) listeners_[i](args...);
  }

 private:
  std::deque<Listener> listeners_;
};

}  // namespace tempest::engine
