#pragma once
// RoutineScheduler: runs every live routine of a world and resumes each when its wait is over.
#include <vector>

#include "engine/core/routine.h"

namespace tempest::engine {

class Component;
struct GameTime;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const GameTime& time);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  /// Takes the routine and runs it at once up to its first wait.
  RoutineId Start(Component* owner, Routine routine);
  /// Stops one routine; it never resumes.
  void Stop(RoutineId id);
  /// Stops every routine the component started.
  void StopAll(const Component* owner);
  /// True while the routine has not finished or been stopped.
  bool IsRunning(RoutineId id) const;
  /// Resumes the routines whose wait is over (the frame's routine step).
  void ResumeDue();
  /// Resumes the routines waiting for the end of the frame.
  void ResumeEndOfFrame();
  /// Number of live routines.
  int count() const;

 private:
  struct Entry {
    Routine::Handle handle;
    const Component* owner;
    RoutineId id;
    std::int64_t suspendedFrame;  // routines never resume in the frame they waited in
    std::uint64_t suspendedPass;  // nor in the pass they waited in (end-of-frame waits)
    bool dead;
  };
  bool IsDue(const Entry& e, bool endOfFrame) const;
  void Resume(std::size_t index);
  void Sweep();

  const GameTime& time_;
  std::vector<Entry> entries_;
  RoutineId nextId_ = 1;
  bool IsExecuting(RoutineId id) const;
  std::vector<RoutineId> executing_;  // routines on the call stack, innermost last
  std::uint64_t pass_ = 0;
  bool needsSweep_ = false;
};

}  // namespace tempest::engine
