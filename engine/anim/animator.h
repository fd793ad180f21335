#pragma once
// Animator: plays the named states of a controller on its object — sprite frames on the
// object's SpriteRenderer, curves on the object and its children, events that call the
// object's components, and bool holds — advanced each frame by the AnimationSystem.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_bindings.h"
#include "engine/anim/animator_controller.h"
#include "engine/content/enum_names.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace tempest::engine {

class GameObject;
class SpriteRenderer;

/// Which clock an animator follows: game time (stops at time scale 0) or real time.
enum class AnimatorUpdateMode : std::int32_t { Normal = 0, UnscaledTime = 1 };
inline EnumNameTable EnumNames(AnimatorUpdateMode) {
  static constexpr EnumName k[] = {{"Normal", 0}, {"UnscaledTime", 1}};
  return k;
}

class Animator : public ComponentOf<Animator> {
 public:
  static constexpr const char* kTypeName = "Animator";

  Animator();
  /// Copies the settings and the controller; the copy starts its own default state.
  Animator(const Animator& o);
  ~Animator() override;

  /// The controller file under assets/clips/, loaded when the animator wakes.
  std::string controllerPath;
  /// Replaces "{look}" in sprite names, so one clip set serves every character.
  std::string look;
  /// Game time (Normal) or real time (UnscaledTime).
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  /// Multiplies every state's speed; 0 freezes the animator (negative counts as 0).
  float speed = 1.0f;

  /// Uses `controller` from now on (the current state ends; an enabled animator starts the
  /// default state).
  void SetController(std::shared_ptr<const AnimatorController> controller);
  /// The controller in use, or null.
  const AnimatorController* controller() const { return controller_.get(); }

  /// Plays `stateName` from its beginning, unless it is the state already playing, which
  /// keeps running. An unknown name is logged (once per name) and the current state kept.
  void Play(std::string_view stateName);
  /// Plays `stateName` from `normalizedTime` (0 = start, 1 = end) even if it is playing.
  void Play(std::string_view stateName, float normalizedTime);

  /// The current state's name, or "" when none plays.
  const std::string& GetCurrentStateName() const;
  /// True when `stateName` is the current state (also while it holds its last frame).
  bool IsPlaying(std::string_view stateName) const;
  /// Progress through the current state's clip: 0 at the start, 1 at the end; a looping clip
  /// counts on (1.5 is halfway through the second loop).
  float normalizedTime() const;
  /// The sprite name the current frame shows (look filled in), or "" before any frame.
  const std::string& currentSprite() const { return currentSprite_; }

  /// Moves the playhead by `deltaTime` seconds of this animator's clock, firing every event
  /// and transition it crosses; the AnimationSystem calls it once per frame.
  void Advance(float deltaTime);
  /// Orders animators for the system: creation order, copies after their originals.
  std::uint64_t creationSerial() const { return serial_; }

  void VisitFields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class StepResult { Done, Interrupted, Ended };
  // Where a track of the current clip writes: the object (and its renderer, for colour).
  struct TrackTarget {
    Ref<GameObject> object;
    Ref<SpriteRenderer> renderer;
  };

  void SizeCaches();
  bool EnsureController();
  void EnterState(int index, float normalizedTime);
  void LeaveState();
  StepResult StepState(float clipDelta, float& leftover);
  bool FireEvents(const AnimationClip& clip, float from, float to, bool inclusive,
                  std::uint32_t generation);
  void Fire(const AnimationEvent& event);
  void SetHolds(bool value);
  void PrepareState();
  void ApplyPose();
  void ApplyTracks(const AnimationClip& clip);
  const std::string& SpriteName(int frame) const;
  SpriteRenderer* Renderer();
  void ReportUnknownState(std::string_view stateName);

  std::shared_ptr<const AnimatorController> controller_;
  std::uint64_t serial_;
  bool live_ = false;  // enabled on an active object: holds and events apply

  int state_ = -1;
  float time_ = 0.0f;             // seconds into the clip, within [0, length]
  int loops_ = 0;                 // completed loops of a looping clip
  bool fresh_ = false;            // the first step includes the start time's events
  bool ended_ = false;            // a non-looping clip reached its end
  bool holdsOn_ = false;          // the current state's holds were set true
  std::uint32_t generation_ = 0;  // grows whenever the state changes or stops
  int frameShown_ = -1;
  std::string currentSprite_;

  // Sprite names with this animator's look filled in, per state, built for all states on the
  // first entry of one that uses the look.
  std::vector<std::vector<std::string>> lookSprites_;
  std::string lookBuiltFor_;
  bool lookBuilt_ = false;
  std::vector<TrackTarget> trackTargets_;  // per track of the current clip
  Ref<SpriteRenderer> renderer_;
  AnimationBindings bindings_;
  std::vector<std::string> reportedStates_;
};

}  // namespace tempest::engine
