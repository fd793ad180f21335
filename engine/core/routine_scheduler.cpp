/*
 * Owns the coroutine handles and drives them in two kinds of pass, one for ordinary waits and one
 * for end-of-frame waits. Start and both passes go through Resume, which runs a routine to its
 * next wait and notes the frame and pass it stopped in; IsDue compares those notes with the
 * current ones. Ended routines are only marked dead, and Sweep erases them after a pass, so
 * indices stay valid while routines start or stop others.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>

#include "engine/core/game_time.h"

namespace tempest::engine {
namespace {
// Scaled waits add float frame times into a double clock; this keeps a 2 s wait from
// slipping a frame on rounding.
constexpr double kTimeSlack = 1e-6;
}  // namespace

RoutineScheduler::RoutineScheduler(const GameTime& time) : time_(time) {
  entries_.reserve(256);
  executing_.reserve(16);
}

RoutineScheduler::~RoutineScheduler() {
  for (Entry& e : entries_)
    if (e.handle) e.handle.destroy();
}

RoutineId RoutineScheduler::Start(Component* owner, Routine routine) {
  Routine::Handle h = routine.Release();
  // Ids count from 1, so 0 can stand for no routine.
  if (!h) return 0;
  const RoutineId id = nextId_++;
  entries_.push_back(Entry{h, owner, id, time_.frameCount, pass_, false});
  Resume(entries_.size() - 1);
  return id;
}

void RoutineScheduler::Resume(std::size_t index) {
  Routine::Handle h = entries_[index].handle;
  executing_.push_back(entries_[index].id);
  h.resume();
  executing_.pop_back();
  // Start may be called from inside the routine and reallocate entries_, so the entry is looked up
  // again by index; a reference taken before resume() could dangle.
  Entry& e = entries_[index];  // the vector may have grown while it ran
  if (e.dead || h.done()) {
    // A finished coroutine stays suspended at its final point, so its frame has to be destroyed
    // here.
    h.destroy();
    e.handle = {};
    e.dead = true;
    needsSweep_ = true;
  } else {
    e.suspendedFrame = time_.frameCount;
    e.suspendedPass = pass_;
  }
}

void RoutineScheduler::Stop(RoutineId id) {
  for (Entry& e : entries_) {
    if (e.id != id || e.dead) continue;
    e.dead = true;
    needsSweep_ = true;
    // A routine stopped while it runs (by itself or by one it started) is destroyed once it
    // has suspended.
    if (!IsExecuting(id)) {
      e.handle.destroy();
      e.handle = {};
    }
    return;
  }
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (const Entry& e : entries_)
    if (e.owner == owner && !e.dead) Stop(e.id);
}

bool RoutineScheduler::IsExecuting(RoutineId id) const {
  return std::find(executing_.begin(), executing_.end(), id) != executing_.end();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [id](const Entry& e) { return e.id == id && !e.dead; });
}

int RoutineScheduler::count() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [](const Entry& e) { return !e.dead; }));
}

bool RoutineScheduler::IsDue(const Entry& e, bool endOfFrame) const {
  if (e.dead) return false;
  using Kind = Routine::Wait::Kind;
  const Routine::Wait& w = e.handle.promise().wait;
  // A routine that suspended in pass 7 is due in end-of-frame pass 8, even within the same frame.
  // If it waits for the end of the frame again during pass 8, 8 < 8 fails and it is held for a
  // later one.
  if (endOfFrame) return w.kind == Kind::EndOfFrame && e.suspendedPass < pass_;
  if (w.kind == Kind::EndOfFrame || e.suspendedFrame >= time_.frameCount) return false;
  switch (w.kind) {
    case Kind::NextFrame: return true;
    case Kind::ScaledTime: return time_.time + kTimeSlack >= w.until;
    case Kind::RealTime: return time_.unscaledTime + kTimeSlack >= w.until;
    case Kind::Until: return (*w.condition)();
    // If the awaited routine sits earlier in entries_ and ends in this pass, the waiter can resume
    // in the same pass; otherwise it resumes in a later one.
    case Kind::Routine: return !IsRunning(w.routine);
    case Kind::EndOfFrame: return false;
  }
  return false;
}

void RoutineScheduler::ResumeDue() {
  ++pass_;
  // The size is read again on each step because routines may be added during the pass; those have
  // suspended in this frame, so IsDue turns them down.
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (IsDue(entries_[i], false)) Resume(i);
  Sweep();
}

void RoutineScheduler::ResumeEndOfFrame() {
  ++pass_;
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (IsDue(entries_[i], true)) Resume(i);
  Sweep();
}

void RoutineScheduler::Sweep() {
  // Erasing shifts indices, which a Resume further up the call stack still needs, so nothing is
  // erased while a routine runs.
  if (!needsSweep_ || !executing_.empty()) return;
  std::erase_if(entries_, [](const Entry& e) { return e.dead; });
  needsSweep_ = false;
}

}  // namespace tempest::engine
