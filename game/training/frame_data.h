#pragma once
// MoveFrames: how many ticks a move spends in start-up, active and recovery, read from its
// clip: the blow (a melee cast or a summoned skill object) is the clip's first strike event,
// it stays active while the pose it opens shows, and recovery runs to the clip's return to
// idle (its end when it has none). FighterMoves holds them for every state of a fighter's
// controller that strikes.
#include <optional>
#include <string_view>
#include <vector>

namespace tempest::engine {
struct AnimationClip;
struct AnimatorController;
}  // namespace tempest::engine

namespace tempest::game {

/// What a fighter's tick is on the frame meter.
enum class TickKind : unsigned char { Idle, StartUp, Active, Recovery, HitStun, BlockStun };

struct MoveFrames {
  int startUp = 0;   // ticks before the first active one
  int active = 0;    // at least 1
  int recovery = 0;  // ticks after the last active one before the move gives the fighter back
  int total() const { return startUp + active + recovery; }
  /// The kind of the move's tick `tick` (0 = the tick it started on); past its end: Recovery.
  TickKind KindAt(int tick) const;
  bool operator==(const MoveFrames&) const = default;
};

/// True for the clip operations that put a blow into the world.
bool IsStrikeEvent(std::string_view operation);
/// The frames of a clip played at `speed` (the state's rate), or none when it never strikes.
std::optional<MoveFrames> MoveFramesOf(const engine::AnimationClip& clip, float speed = 1.0f);

/// Ticks since the move began of a clip `clipSeconds` into itself at `speed`.
int TickInMove(float clipSeconds, float speed);

class FighterMoves {
 public:
  /// Reads every state of `controller`; states that never strike have no frames.
  void Read(const engine::AnimatorController& controller);
  /// The frames of state `index` of that controller, or null.
  const MoveFrames* Of(int stateIndex) const;
  /// The frames of the state called `name`, or null.
  const MoveFrames* Of(std::string_view stateName) const;

 private:
  const engine::AnimatorController* controller_ = nullptr;
  std::vector<std::optional<MoveFrames>> states_;
};

}  // namespace tempest::game
