#pragma once
// AnimationClip: one authored animation — sprite frames, events at times, bool holds and
// curves — shared read-only by every animator that plays it.
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace tempest::engine {

/// One sprite of a clip, shown from `time` until the next frame starts.
struct AnimationFrame {
  float time = 0.0f;
  /// Sprite name; "{look}" is replaced by the animator's look when `usesLook`.
  std::string sprite;
  bool usesLook = false;
};

/// Something that happens once when the playhead crosses `time`.
struct AnimationEvent {
  enum class Kind { Call, SetBool };
  float time = 0.0f;
  Kind kind = Kind::Call;
  /// The operation to call (Call) or the bool field to set (SetBool).
  std::string name;
  /// The argument of a call: all three are always there, and the operation's parameter type
  /// picks the one it reads.
  int intParameter = 0;
  float floatParameter = 0.0f;
  std::string stringParameter;
  /// The value a SetBool writes.
  bool boolValue = false;
  // Set once the "nobody answers" line was logged, so a looping clip logs it once.
  mutable bool reportedUnanswered = false;
};

/// A bool field held true while the clip's state plays and set false when it leaves.
struct AnimationHold {
  std::string field;
  mutable bool reportedUnanswered = false;
};

/// What a curve drives on its target object.
enum class TrackProperty { Position, Scale, Rotation, Color };

/// A key of a curve: up to four numbers at a time.
struct CurveKey {
  float time = 0.0f;
  glm::vec4 value{0.0f};
};

/// A curve on the clip's object or on a descendant named by a '/' path ("" = the object).
struct AnimationTrack {
  std::string path;
  TrackProperty property = TrackProperty::Position;
  /// How many numbers each key gives (position 2-3, scale 1-3, rotation 1, color 3-4).
  int width = 0;
  std::vector<CurveKey> keys;  // sorted by time, at least one
  mutable bool reportedMissingTarget = false;

  /// The curve's value at `time`: linear between keys, the end keys held outside them.
  glm::vec4 Sample(float time) const;
};

struct AnimationClip {
  /// File path (or the state's name for an inline clip), for log lines.
  std::string name;
  /// Seconds; a clip of length 0 is a single instant.
  float length = 0.0f;
  bool loop = false;
  /// The state a non-looping clip's state goes on to when it ends ("" = hold the last frame).
  std::string next;
  std::vector<AnimationFrame> frames;  // sorted by time
  std::vector<AnimationEvent> events;  // sorted by time, stable for equal times
  std::vector<AnimationHold> holds;
  std::vector<AnimationTrack> tracks;

  /// The frame shown at `time`, or -1 for a clip without frames.
  int FrameIndexAt(float time) const;
  /// True when some frame's sprite needs the animator's look.
  bool UsesLook() const;
};

}  // namespace tempest::engine
