#pragma once
// DelayedCalls: operations called after a number of seconds of scaled time, cancellable by name.
#include <cstdint>
#include <functional>
#include <vector>

namespace tempest::engine {

class Component;
struct GameTime;

class DelayedCalls {
 public:
  explicit DelayedCalls(const GameTime& time);
  /// Calls `call` once `delay` scaled seconds have passed (never in the frame it was asked).
  void Add(const Component* owner, const char* name, float delay, std::function<void()> call);
  /// Cancels the owner's calls under `name` (all of them when null).
  void Cancel(const Component* owner, const char* name);
  bool IsPending(const Component* owner, const char* name) const;
  /// Makes the calls that are due, in the order they were asked for.
  void RunDue();

 private:
  struct Call {
    const Component* owner;
    const char* name;
    double due;
    std::int64_t askedFrame;
    std::function<void()> call;
    bool cancelled;
  };
  static bool SameName(const char* a, const char* b);
  const GameTime& time_;
  std::vector<Call> calls_;
  std::vector<Call> dueNow_;
};

}  // namespace tempest::engine
