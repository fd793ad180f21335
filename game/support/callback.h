#pragma once
// Callback: a multicast list of parameterless handlers; raising it with nobody listening does
// nothing. Handlers may add or remove handlers (themselves included) while it is raised.
#include <cstdint>
#include <functional>
#include <vector>

namespace tempest::game {

class Callback {
 public:
  using Handler = std::function<void()>;
  using Token = std::uint32_t;

  Callback() = default;
  /// A copied component starts with no listeners: subscriptions belong to live objects.
  Callback(const Callback&) {}
  Callback& operator=(const Callback&) { return *this; }

  /// Subscribes `handler`; the token unsubscribes it.
  Token Add(Handler handler);
  /// Unsubscribes the handler of `token` (no effect when it is gone already).
  void Remove(Token token);
  /// Calls every handler subscribed before the raise and not removed since, in subscription order.
  void Invoke();
  /// True when nobody listens.
  bool empty() const { return live_ == 0; }
  std::size_t count() const { return live_; }

 private:
  struct Entry {
    Token token;
    Handler handler;
    bool removed = false;  // kept until the raise in progress is over
  };
  void Compact();

  std::vector<Entry> entries_;
  std::vector<Entry> pending_;  // added during a raise; they join after it
  Token next_ = 1;
  std::size_t live_ = 0;
  int raising_ = 0;
};

}  // namespace tempest::game
