#pragma once
// FrameMeter: the last ticks of both fighters as start-up, active, recovery, hit-stun,
// block-stun or idle, and the frame advantage of each exchange: an exchange opens when a
// fighter leaves idle and closes once both are idle again; the side that got free first is
// ahead by the ticks between the two. Fixed storage: pushing a tick never allocates.
#include <array>
#include <cstdint>
#include <optional>

#include "game/training/frame_data.h"

namespace tempest::game {

class FrameMeter {
 public:
  /// Ticks shown per row.
  static constexpr int kLength = 60;
  enum Row : int { kPlayer = 0, kDummy = 1 };
  enum class Outcome : std::uint8_t { Whiff, Hit, Block };

  struct Exchange {
    /// Ticks the player got free before the dummy (negative: after it).
    int advantage = 0;
    Outcome outcome = Outcome::Whiff;
    std::int64_t tick = 0;  // the tick it closed on
  };

  /// Adds one tick of both rows and closes an exchange when both are idle again.
  void Push(TickKind player, TickKind dummy);
  /// The kind `age` ticks ago (0 = the newest) of a row; Idle before the first push.
  TickKind At(Row row, int age) const;
  /// Ticks pushed so far.
  std::int64_t ticks() const { return ticks_; }
  /// The last exchange that closed, if any.
  const std::optional<Exchange>& lastExchange() const { return last_; }
  /// Forgets every tick and exchange (a reset of the positions).
  void Clear();

 private:
  std::array<std::array<TickKind, kLength>, 2> rows_{};
  std::int64_t ticks_ = 0;
  bool open_ = false;
  std::array<std::int64_t, 2> freeAt_{};  // the tick each row last turned idle
  Outcome outcome_ = Outcome::Whiff;
  std::optional<Exchange> last_;
};

}  // namespace tempest::game
