/*
 * Moves a playhead through the clip of one current state and turns its position into sprites,
 * transforms, colours, component calls and held bools. Each frame Advance scales the time,
 * StepState moves the playhead and fires the events it crosses, a state that ends passes its
 * unused time to the next, and ApplyPose writes the result. Every state change goes through
 * LeaveState, which releases the holds and raises generation_, so a step in progress notices that
 * an event replaced its state. PrepareState has to fill the caches before a pose is applied.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_library.h"
#include "engine/anim/animation_system.h"
#include "engine/content/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace tempest::engine {
namespace {

// A chain of states handing over within one step (zero-length clips) stops here; the rest
// waits for the next frame instead of spinning.
constexpr int kMaxHopsPerStep = 8;
// A looping clip much shorter than a frame fires this many loops' events, then skips ahead.
constexpr int kMaxWrapsPerStep = 8;
constexpr std::string_view kLookToken = "{look}";

const std::string kNoName;

std::uint64_t NextSerial() {
  static std::uint64_t serial = 0;
  return ++serial;
}

std::string WithLook(const std::string& sprite, const std::string& look) {
  std::string out;
  for (std::size_t at = 0;;) {
    const std::size_t token = sprite.find(kLookToken, at);
    out.append(sprite, at, token == std::string::npos ? std::string::npos : token - at);
    if (token == std::string::npos) return out;
    out += look;
    // Continues after the token in the source string, so inserted text is never searched again.
    // With look "hero", "{look}_run" becomes "hero_run".
    at = token + kLookToken.size();
  }
}

}  // namespace

Animator::Animator() : serial_(NextSerial()) {}

// Playback state, bindings and the renderer reference keep their defaults, so the copy is idle
// until it is enabled or told to play.
Animator::Animator(const Animator& o)
    : ComponentOf<Animator>(o),
      controllerPath(o.controllerPath),
      look(o.look),
      updateMode(o.updateMode),
      speed(o.speed),
      controller_(o.controller_),
      serial_(NextSerial()) {
  SizeCaches();
}

// Covers an animator destroyed while still enabled, whose raw pointer would otherwise stay in the
// system's list.
Animator::~Animator() {
  if (live_ && world())
    if (auto* system = world()->GetSystem<AnimationSystem>()) system->Remove(this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  // Has to run before controller_ changes: releasing the holds reads the old controller's state
  // and clip.
  LeaveState();
  bindings_.Clear();  // its names live in the old controller's clips
  controller_ = std::move(controller);
  SizeCaches();
  if (live_ && controller_ && controller_->defaultState >= 0) {
    EnterState(controller_->defaultState, 0.0f);
    ApplyPose();
  }
}

void Animator::SizeCaches() {
  // One empty list per state; a list that stays empty tells SpriteName to use the clip's own
  // names.
  lookSprites_.assign(controller_ ? controller_->states.size() : 0, {});
  lookBuilt_ = false;
  // Sized once for the largest clip, so entering states never grows it.
  trackTargets_.reserve(controller_ ? controller_->MaxTracks() : 0);
}

bool Animator::EnsureController() {
  if (controller_) return true;
  if (controllerPath.empty()) return false;
  if (auto loaded = AnimationLibrary::Shared().LoadController(controllerPath)) {
    SetController(std::move(loaded));
    return true;
  }
  Log("Animator on \"" + gameObject().name() + "\": cannot use the controller \"" + controllerPath +
      "\"");
  controllerPath.clear();  // reported once; the animator stays still
  return false;
}

void Animator::VisitFields(FieldVisitor& v) {
  v.Field("controller", controllerPath);
  v.Field("look", look);
  v.Field("updateMode", updateMode);
  v.Field("speed", speed);
}

void Animator::Awake() { EnsureController(); }

void Animator::OnEnable() {
  live_ = true;
  AnimationSystem::Of(*world()).Add(this);
  if (!controller_) return;
  // Every clip's events and holds bound up front: the first time a move plays mid-fight it
  // looks nothing up.
  for (const AnimatorState& s : controller_->states) bindings_.Prepare(gameObject(), *s.clip);
  // A state played while disabled goes on; otherwise the animator starts over.
  if (state_ < 0 && controller_->defaultState >= 0)
    EnterState(controller_->defaultState, 0.0f);
  else if (state_ >= 0)
    SetHolds(true);
  ApplyPose();
}

void Animator::OnDisable() {
  // Drops the state, so enabling again starts the default state unless Play is called in between.
  LeaveState();
  live_ = false;
  if (auto* system = world()->GetSystem<AnimationSystem>()) system->Remove(this);
}

void Animator::Play(std::string_view stateName) {
  if (!EnsureController()) return;
  // Movement plays its state every frame: the state playing answers before the search (a
  // controller's state names are unique).
  if (IsPlaying(stateName)) return;
  const int index = controller_->FindState(stateName);
  if (index < 0) return ReportUnknownState(stateName);
  if (index == state_) return;
  EnterState(index, 0.0f);
  ApplyPose();
}

// Restarts a state that is already playing, and events at the chosen start time fire on the next
// step.
void Animator::Play(std::string_view stateName, float normalizedTime) {
  if (!EnsureController()) return;
  const int index = controller_->FindState(stateName);
  if (index < 0) return ReportUnknownState(stateName);
  EnterState(index, normalizedTime);
  ApplyPose();
}

void Animator::ReportUnknownState(std::string_view stateName) {
  // Movement plays its state every frame; one line per name is enough.
  if (std::find(reportedStates_.begin(), reportedStates_.end(), stateName) != reportedStates_.end())
    return;
  reportedStates_.emplace_back(stateName);
  Log("Animator on \"" + gameObject().name() + "\": no state \"" + std::string(stateName) +
      "\" in " + controller_->name + "; kept \"" + GetCurrentStateName() + "\"");
}

const std::string& Animator::GetCurrentStateName() const {
  return state_ >= 0 ? controller_->states[state_].name : kNoName;
}

bool Animator::IsPlaying(std::string_view stateName) const {
  return state_ >= 0 && controller_->states[state_].name == stateName;
}

float Animator::normalizedTime() const {
  if (state_ < 0) return 0.0f;
  const float length = controller_->states[state_].clip->length;
  // Half a second into the second loop of a one-second clip gives 1 + 0.5 = 1.5. A clip of zero
  // length reads as finished.
  return length > 0.0f ? static_cast<float>(loops_) + time_ / length : 1.0f;
}

void Animator::LeaveState() {
  // Needs state_ to find the holds, so it comes before the reset.
  SetHolds(false);
  state_ = -1;
  ++generation_;
}

void Animator::EnterState(int index, float normalizedTime) {
  LeaveState();
  const AnimationClip& clip = *controller_->states[index].clip;
  state_ = index;
  float start = std::max(0.0f, normalizedTime);
  // A start of 2.25 becomes 0.25 on a looping clip; on any other clip the clamp below turns it
  // into 1, the end.
  if (clip.loop) start -= std::floor(start);
  time_ = std::min(start, 1.0f) * clip.length;
  loops_ = 0;
  fresh_ = true;
  ended_ = false;
  // Makes the next ApplyPose set the sprite even if the new clip begins on the same frame index
  // the old one showed.
  frameShown_ = -1;
  PrepareState();
  // While the animator is disabled the holds wait, and OnEnable switches them on.
  if (live_) SetHolds(true);
}

void Animator::PrepareState() {
  const AnimationClip& clip = *controller_->states[state_].clip;
  // Every state's names at once, for the look in use: entering a state for the first time in
  // the middle of a fight then costs no allocation.
  if (clip.UsesLook() && (!lookBuilt_ || look != lookBuiltFor_)) {
    // Names are rebuilt nowhere else, so a look changed during a state shows once a state that
    // uses the look is entered.
    for (std::size_t s = 0; s < lookSprites_.size(); ++s) {
      std::vector<std::string>& names = lookSprites_[s];
      names.clear();
      const AnimationClip* c = controller_->states[s].clip.get();
      if (!c || !c->UsesLook()) continue;
      for (const AnimationFrame& f : c->frames) names.push_back(f.usesLook ? WithLook(f.sprite, look) : f.sprite);
    }
    lookBuiltFor_ = look;
    lookBuilt_ = true;
  }
  // Stays within the capacity SizeCaches reserved from MaxTracks.
  trackTargets_.resize(clip.tracks.size());
  for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
    const AnimationTrack& track = clip.tracks[i];
    Transform* t = track.path.empty() ? &transform() : transform().Find(track.path);
    GameObject* target = t ? &t->gameObject() : nullptr;
    if (!target && !track.reportedMissingTarget) {
      // The flag sits on the clip's track, so animators sharing the clip log a missing child once
      // between them.
      track.reportedMissingTarget = true;
      Log("Animator on \"" + gameObject().name() + "\": " + clip.name + " animates \"" +
          track.path + "\", which is not a child of it; track skipped");
    }
    trackTargets_[i].object = target;
    trackTargets_[i].renderer = target && track.property == TrackProperty::Color
                                    ? target->GetComponent<SpriteRenderer>()
                                    : nullptr;
  }
}

void Animator::SetHolds(bool value) {
  // Repeating the value already in force does nothing, so leaving a state entered while disabled
  // writes no bools.
  if (state_ < 0 || holdsOn_ == value) return;
  holdsOn_ = value;
  for (const AnimationHold& hold : controller_->states[state_].clip->holds) {
    // SetBool comes first in the test so that it still runs for a hold that was already reported.
    if (bindings_.SetBool(gameObject(), hold.field, value) > 0 || hold.reportedUnanswered) continue;
    hold.reportedUnanswered = true;
    Log("Animator on \"" + gameObject().name() + "\": " + controller_->states[state_].clip->name +
        " holds \"" + hold.field + "\", but no component of it has that bool");
  }
}

void Animator::Advance(float deltaTime) {
  if (!live_ || state_ < 0) return;
  float seconds = deltaTime * std::max(0.0f, speed);
  for (int hop = 0; hop < kMaxHopsPerStep && state_ >= 0; ++hop) {
    const AnimatorState& state = controller_->states[state_];
    const float rate = std::max(0.0f, state.speed);  // controllers made in code may say less
    float leftover = 0.0f;
    const StepResult result = StepState(seconds * rate, leftover);
    if (result == StepResult::Done) break;
    if (result == StepResult::Interrupted) {
      // An event played another state: it starts now, so its first events fire this frame.
      seconds = 0.0f;
      continue;
    }
    // Without a following state the clip rests at its end, and ended_ keeps StepState from
    // reporting that end again.
    if (state.nextState < 0) break;
    // Converts clip seconds back to animator seconds: 0.25 left over at rate 2 is 0.125, which the
    // next state scales by its own rate.
    seconds = rate > 0.0f ? leftover / rate : 0.0f;
    EnterState(state.nextState, 0.0f);
  }
  // An event may have disabled the animator, leaving no state to pose.
  if (state_ >= 0) ApplyPose();
}

// Moves the playhead by clipDelta, in clip seconds. A stretch leaves out its start time, whose
// events the previous step already fired, unless the state is fresh or a new loop begins.
Animator::StepResult Animator::StepState(float clipDelta, float& leftover) {
  const AnimationClip& clip = *controller_->states[state_].clip;
  const std::uint32_t generation = generation_;
  bool inclusive = fresh_;
  // Cleared before any event fires, because an event that plays a state sets it again for that
  // state.
  fresh_ = false;
  float from = time_;
  float to = time_ + clipDelta;
  if (clip.loop) {
    // With length 1, a move of 0.5 from 0.75 aims at 1.25: events after 0.75 up to 1 fire, then
    // those from 0 to 0.25, and time_ ends at 0.25.
    for (int wraps = 0; to >= clip.length; ++wraps) {
      if (!FireEvents(clip, from, clip.length, inclusive, generation))
        return StepResult::Interrupted;
      to -= clip.length;
      if (wraps == kMaxWrapsPerStep) to = std::fmod(to, clip.length);
      from = 0.0f;
      inclusive = true;  // the next loop's start is crossed too
      ++loops_;
    }
    if (!FireEvents(clip, from, to, inclusive, generation)) return StepResult::Interrupted;
    time_ = to;
    return StepResult::Done;
  }
  const bool reachesEnd = to >= clip.length;
  if (reachesEnd) to = clip.length;
  // On an interruption time_ is left alone, because it may already belong to the state the event
  // started.
  if (!FireEvents(clip, from, to, inclusive, generation)) return StepResult::Interrupted;
  time_ = to;
  if (!reachesEnd || ended_) return StepResult::Done;
  ended_ = true;
  // With length 1, a move of 0.5 from 0.75 leaves 0.25 for the next state.
  leftover = from + clipDelta - clip.length;
  return StepResult::Ended;
}

bool Animator::FireEvents(const AnimationClip& clip, float from, float to, bool inclusive,
                          std::uint32_t generation) {
  for (const AnimationEvent& e : clip.events) {
    // Stopping here relies on the clip's events being sorted by time.
    if (e.time > to) break;
    if (e.time < from || (e.time == from && !inclusive)) continue;
    Fire(e);
    // The operation may have played another state or switched this animator off.
    if (generation_ != generation || !live_) return false;
  }
  return true;
}

void Animator::Fire(const AnimationEvent& e) {
  const bool call = e.kind == AnimationEvent::Kind::Call;
  const int answered =
      call ? bindings_.Call(gameObject(), e.name,
                            OperationArg{e.intParameter, e.floatParameter, e.stringParameter})
           : bindings_.SetBool(gameObject(), e.name, e.boolValue);
  if (answered > 0 || e.reportedUnanswered) return;
  e.reportedUnanswered = true;
  Log("Animator on \"" + gameObject().name() + "\": no component answers the event \"" + e.name +
      "\" of " + controller_->states[state_].clip->name);
}

const std::string& Animator::SpriteName(int frame) const {
  const std::vector<std::string>& names = lookSprites_[state_];
  return names.empty() ? controller_->states[state_].clip->frames[frame].sprite : names[frame];
}

SpriteRenderer* Animator::Renderer() {
  // An empty reference is looked up again on each call, so a renderer added later is still found.
  if (SpriteRenderer* r = renderer_.get()) return r;
  SpriteRenderer* r = GetComponent<SpriteRenderer>();
  renderer_ = r;
  return r;
}

void Animator::ApplyPose() {
  const AnimationClip& clip = *controller_->states[state_].clip;
  const int frame = clip.FrameIndexAt(time_);
  // The sprite is set only when the frame changes, whereas tracks are written on every call.
  if (frame >= 0 && frame != frameShown_) {
    frameShown_ = frame;
    currentSprite_ = SpriteName(frame);
    if (SpriteRenderer* r = Renderer()) r->SetSprite(currentSprite_);
  }
  if (!clip.tracks.empty()) ApplyTracks(clip);
}

void Animator::ApplyTracks(const AnimationClip& clip) {
  for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
    const AnimationTrack& track = clip.tracks[i];
    GameObject* target = trackTargets_[i].object.get();
    // Empty when PrepareState found no child at the track's path.
    if (!target) continue;
    const glm::vec4 v = track.Sample(time_);
    Transform& t = target->transform();
    switch (track.property) {
      case TrackProperty::Position: {
        glm::vec3 p = t.localPosition();
        // Only a track of width 3 moves z; otherwise the object keeps its own depth.
        t.SetLocalPosition({v.x, v.y, track.width == 3 ? v.z : p.z});
        break;
      }
      case TrackProperty::Scale: {
        glm::vec3 s = t.localScale();
        // A single component scales x and y alike: 2 gives (2, 2) with z unchanged.
        if (track.width == 1)
          t.SetLocalScale({v.x, v.x, s.z});
        else
          t.SetLocalScale({v.x, v.y, track.width == 3 ? v.z : s.z});
        break;
      }
      case TrackProperty::Rotation: {
        // Only the roll: the facing turn about y stays as the fighter set it.
        glm::vec3 e = t.localEulerAngles();
        t.SetLocalEulerAngles({e.x, e.y, v.x});
        break;
      }
      case TrackProperty::Color:
        if (SpriteRenderer* r = trackTargets_[i].renderer.get())
          r->color = Color(v.x, v.y, v.z, v.w);
        break;
    }
  }
}

}  // namespace tempest::engine
