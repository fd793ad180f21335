/*
 * Turns an animation clip's event times into start-up, active and recovery lengths in ticks at 60
 * per second. MoveFramesOf does this for one clip; FighterMoves runs it over a controller's states
 * and keeps the results for lookup by index or name.
 */
#include "game/training/frame_data.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"

namespace tempest::game {
namespace {

constexpr float kTicksPerSecond = 60.0f;
// A time that lands on a tick (0.05 s is 3 ticks) must not round up to the next one.
constexpr float kTickSlack = 1e-3f;
constexpr std::string_view kStrikes[] = {
    "CastAttack",         "CastLastHit",          "CastSkillAttack",         "CastAttackByBoxCollider",
    "CastAttackByCircleCollider", "BarrierCastAttack", "SumonDestroyableObject", "SumonDumbObject",
    "GenFinalball",       "StartMoveSkill",       "StartFastMove"};
constexpr std::string_view kReturns[] = {"ReturnIdleAfterAttack", "ReturnIdleAfterUseSkill"};

// The advance (1 = the first tick of the move) on which the playhead reaches `seconds`.
int TickReaching(float seconds, float speed) {
  // At speed 1, 0.06 s is 3.6 ticks and gives 4; at speed 2 it is 1.8 and gives 2. Time 0 still
  // gives 1, the first advance.
  return std::max(1, static_cast<int>(std::ceil(seconds * kTicksPerSecond / speed - kTickSlack)));
}

}  // namespace

// Ticks count from 0, and there is no upper bound: a tick past the move's end still reads as
// Recovery.
TickKind MoveFrames::KindAt(int tick) const {
  if (tick < startUp) return TickKind::StartUp;
  if (tick < startUp + active) return TickKind::Active;
  return TickKind::Recovery;
}

bool IsStrikeEvent(std::string_view operation) {
  return std::find(std::begin(kStrikes), std::end(kStrikes), operation) != std::end(kStrikes);
}

int TickInMove(float clipSeconds, float speed) {
  return speed > 0.0f ? TickReaching(clipSeconds, speed) - 1 : 0;
}

std::optional<MoveFrames> MoveFramesOf(const engine::AnimationClip& clip, float speed) {
  if (speed <= 0.0f) return std::nullopt;
  const auto strike = std::find_if(clip.events.begin(), clip.events.end(), [](const engine::AnimationEvent& e) {
    return e.kind == engine::AnimationEvent::Kind::Call && IsStrikeEvent(e.name);
  });
  if (strike == clip.events.end()) return std::nullopt;
  // The strike pose shows until the next frame starts.
  const auto next = std::find_if(clip.frames.begin(), clip.frames.end(),
                                 [&](const engine::AnimationFrame& f) { return f.time > strike->time; });
  const float poseEnd = next != clip.frames.end() ? next->time : clip.length;
  const auto back = std::find_if(strike, clip.events.end(), [](const engine::AnimationEvent& e) {
    return std::find(std::begin(kReturns), std::end(kReturns), e.name) != std::end(kReturns);
  });
  const float end = back != clip.events.end() ? back->time : clip.length;

  const int first = TickReaching(strike->time, speed);
  // The pose holds through the tick before the next frame shows. The max keeps one active tick
  // when both fall together: a strike at 0.051 s and a frame at 0.06 s both reach tick 4.
  const int lastActive = std::max(first, TickReaching(poseEnd, speed) - 1);
  // The return to idle frees the fighter on the tick it fires.
  const int last = std::max(lastActive, TickReaching(end, speed) - 1);
  // Strike at 0.1 s, next frame at 0.2 s, return at 0.5 s, speed 1: first is 6, lastActive 11 and
  // last 29, giving 5 start-up, 6 active and 18 recovery ticks.
  return MoveFrames{first - 1, lastActive - first + 1, last - lastActive};
}

void FighterMoves::Read(const engine::AnimatorController& controller) {
  // Only the pointer is kept, so the controller must outlive lookups by name.
  controller_ = &controller;
  states_.clear();
  states_.reserve(controller.states.size());
  // A state without a strike still takes a slot, which keeps positions equal to the controller's
  // state indices.
  for (const engine::AnimatorState& s : controller.states) states_.push_back(MoveFramesOf(*s.clip, s.speed));
}

const MoveFrames* FighterMoves::Of(int stateIndex) const {
  if (stateIndex < 0 || stateIndex >= static_cast<int>(states_.size())) return nullptr;
  const auto& f = states_[static_cast<std::size_t>(stateIndex)];
  // The pointer leads into states_, so the next Read invalidates it.
  return f ? &*f : nullptr;
}

const MoveFrames* FighterMoves::Of(std::string_view stateName) const {
  return controller_ ? Of(controller_->FindState(stateName)) : nullptr;
}

}  // namespace tempest::game
