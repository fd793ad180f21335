/*
 * Run-length logs the stick and buttons in a ring of ten entries and turns an entry into a line of
 * text. Push either lengthens the newest entry or writes the next slot, over the oldest once ten
 * are in; At reads back from the same count.
 */
#include "game/training/input_log.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace tempest::game {
namespace {

constexpr struct {
  std::uint16_t bit;
  const char* name;
} kButtonNames[] = {{kLabAttack, "ATK"},  {kLabJump, "JUMP"},  {kLabDefend, "DEF"},
                    {kLabCharge, "CHG"},  {kLabDash, "DASH"},  {kLabTeleport, "TELE"},
                    {kLabSkill1, "S1"},   {kLabSkill2, "S2"},  {kLabSkill3, "S3"}};

}  // namespace

void InputLog::Push(int direction, std::uint16_t buttons) {
  const auto dir = static_cast<std::int8_t>(std::clamp(direction, -1, 1));
  Entry* newest = count_ > 0 ? &entries_[static_cast<std::size_t>((count_ - 1) % kEntries)] : nullptr;
  if (newest && newest->direction == dir && newest->buttons == buttons) {
    // Stops at 100, one past the limit, so Describe can tell an exact 99 from a longer hold.
    newest->ticks = std::min(newest->ticks + 1, kMaxHold + 1);
    return;
  }
  entries_[static_cast<std::size_t>(count_ % kEntries)] = Entry{dir, buttons, 1};
  ++count_;
}

const InputLog::Entry* InputLog::At(int age) const {
  if (age < 0 || age >= kEntries || age >= count_) return nullptr;
  return &entries_[static_cast<std::size_t>((count_ - 1 - age) % kEntries)];
}

void InputLog::Describe(const Entry& entry, char* out, std::size_t size) {
  if (size == 0) return;
  const char* arrow = entry.direction < 0 ? "\xE2\x86\x90" : entry.direction > 0 ? "\xE2\x86\x92" : "\xC2\xB7";
  int n = entry.ticks > kMaxHold ? std::snprintf(out, size, "99+ %s", arrow)
                                 : std::snprintf(out, size, "%3d %s", entry.ticks, arrow);
  for (const auto& b : kButtonNames) {
    // snprintf returns the length it wanted, so n can pass size; skipping then keeps size - n from
    // wrapping round.
    if (!(entry.buttons & b.bit) || n < 0 || static_cast<std::size_t>(n) >= size) continue;
    n += std::snprintf(out + n, size - static_cast<std::size_t>(n), " %s", b.name);
  }
}

}  // namespace tempest::game
