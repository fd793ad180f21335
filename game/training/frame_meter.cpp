/*
 * Files the two kinds of each tick in a ring of 60 slots and notes when a side last turned idle.
 * Push picks the slot from the running tick count and At walks back from it, so the two must agree
 * on that arithmetic.
 */
#include "game/training/frame_meter.h"

namespace tempest::game {

void FrameMeter::Push(TickKind player, TickKind dummy) {
  const bool busy = player != TickKind::Idle || dummy != TickKind::Idle;
  if (busy && !open_) {
    open_ = true;
    outcome_ = Outcome::Whiff;
    freeAt_ = {ticks_, ticks_};  // a side that never leaves idle was free from the start
  }
  const TickKind kinds[2] = {player, dummy};
  for (std::size_t row = 0; row < 2; ++row) {
    auto& r = rows_[row];
    const TickKind before = ticks_ > 0 ? r[static_cast<std::size_t>((ticks_ - 1) % kLength)] : TickKind::Idle;
    r[static_cast<std::size_t>(ticks_ % kLength)] = kinds[row];
    if (kinds[row] == TickKind::Idle && before != TickKind::Idle) freeAt_[row] = ticks_;
    if (kinds[row] == TickKind::HitStun) outcome_ = Outcome::Hit;
    if (kinds[row] == TickKind::BlockStun && outcome_ == Outcome::Whiff) outcome_ = Outcome::Block;
  }
  if (!busy && open_) {
    open_ = false;
    // If the player turns idle on tick 120 and the dummy on 125, the exchange closes on 125 with
    // 125 - 120 = +5.
    last_ = Exchange{static_cast<int>(freeAt_[kDummy] - freeAt_[kPlayer]), outcome_, ticks_};
  }
  ++ticks_;
}

TickKind FrameMeter::At(Row row, int age) const {
  if (age < 0 || age >= kLength || age >= ticks_) return TickKind::Idle;
  return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>((ticks_ - 1 - age) % kLength)];
}

void FrameMeter::Clear() { *this = FrameMeter{}; }

}  // namespace tempest::game
