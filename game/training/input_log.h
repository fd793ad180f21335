#pragma once
// InputLog: the player's last inputs as a column, newest first: each entry is a stick
// direction and a set of held buttons, and how many ticks they were held together; a change
// of either starts a new entry. Fixed storage: logging a tick never allocates.
#include <array>
#include <cstddef>
#include <cstdint>

namespace tempest::game {

/// The fight's buttons as bits of an input entry.
enum LabButton : std::uint16_t {
  kLabAttack = 1 << 0,
  kLabJump = 1 << 1,
  kLabDefend = 1 << 2,
  kLabCharge = 1 << 3,
  kLabDash = 1 << 4,
  kLabTeleport = 1 << 5,
  kLabSkill1 = 1 << 6,
  kLabSkill2 = 1 << 7,
  kLabSkill3 = 1 << 8,
};

class InputLog {
 public:
  static constexpr int kEntries = 10;
  /// Hold lengths stop counting here (the column shows "99+").
  static constexpr int kMaxHold = 99;

  struct Entry {
    std::int8_t direction = 0;  // -1 left, 0 neutral, 1 right
    std::uint16_t buttons = 0;  // LabButton bits
    int ticks = 0;
  };

  /// Logs one tick of the stick's `direction` and the `buttons` held.
  void Push(int direction, std::uint16_t buttons);
  /// Entry `age` (0 = the newest), or null when there are fewer.
  const Entry* At(int age) const;
  /// Entries pushed so far (a new entry for each change).
  std::int64_t changes() const { return count_; }

  /// A label such as "→ A+G" for an entry, written into `out` (null-terminated, cut to fit).
  static void Describe(const Entry& entry, char* out, std::size_t size);

 private:
  std::array<Entry, kEntries> entries_{};
  std::int64_t count_ = 0;
};

}  // namespace tempest::game
