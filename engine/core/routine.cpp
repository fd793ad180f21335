/*
 * Each wait writes its kind and data into the suspending routine's promise, where the scheduler
 * reads them to decide when to resume it. Timed waits store a deadline, not a length: 0.5 s asked
 * for at time 10.0 becomes 10.5.
 */
#include "engine/core/routine.h"

#include "engine/core/world.h"

namespace tempest::engine {

using Kind = Routine::Wait::Kind;

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
  h.promise().wait = {Kind::ScaledTime, World::Current()->time().time + seconds, nullptr, 0};
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
  h.promise().wait = {Kind::RealTime, World::Current()->time().unscaledTime + seconds, nullptr, 0};
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  h.promise().wait = {Kind::NextFrame, 0.0, nullptr, 0};
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const noexcept {
  h.promise().wait = {Kind::EndOfFrame, 0.0, nullptr, 0};
}

void WaitUntil::await_suspend(Routine::Handle h) const noexcept {
  // Only the address is kept, so the WaitUntil must outlive the suspension, as a temporary inside
  // the co_await expression does.
  h.promise().wait = {Kind::Until, 0.0, &condition, 0};
}

bool WaitForRoutine::await_ready() const noexcept {
  // A routine that has already ended is not waited for: the caller runs on without suspending.
  return !World::Current()->routines().IsRunning(routine);
}

void WaitForRoutine::await_suspend(Routine::Handle h) const noexcept {
  h.promise().wait = {Kind::Routine, 0.0, nullptr, routine};
}

}  // namespace tempest::engine
