#pragma once
// HitRules: what a hit does to a fighter, as one table. Each kind of hit has a row: which
// protections refuse it, whether it deals damage (and whether it may kill), and the reaction
// that the fighter's condition once the damage is dealt picks, the first condition that holds
// in the order lying, killed, defending, unshockable, casting, deciding. A new kind of hit (a
// beam's, the struggle's) is a new row.
#include <array>
#include <cstdint>
#include <optional>

namespace tempest::game {

enum class HitKind : std::uint8_t {
  Light,      // a light blow: stuns and pushes
  Strong,     // a strong blow: knocks down with the fighter's own shock force
  Throw,      // a strong blow with its own force
  Seize,      // a special hit: stuns until freed, pushes with its force, never kills
  Hold,       // stunned until freed, never kills
  TimedStun,  // stunned for a time, no damage
};

enum class HitReaction : std::uint8_t {
  Refused,     // nothing at all
  Absorbed,    // the damage only
  Stunned,     // stunned and pushed back; up again after the stun delay
  Blocked,     // defended: pushed back, dust at the feet
  KnockedDown, // thrown with its own shock force; up again after the shock delay
  Thrown,      // thrown with the hit's force; up again after the shock delay
  Felled,      // killed: down for good (training keeps it standing)
  FelledThrown,// killed by a throw: down for good with the hit's force
  Seized,      // stunned until freed, pushed with the hit's force
  Held,        // stunned until freed
  TimedStun,   // stunned for the hit's time
};

/// What of a fighter the rules read.
struct FighterCondition {
  bool dead = false;         // health at or below 0
  bool lying = false;        // down after a throw (unGetDamageWhileLying)
  bool immortal = false;     // isImmortal
  bool unshockable = false;  // unShockable
  bool defending = false;    // isDefend
  bool casting = false;      // in the SKILL state
};

struct HitRule {
  /// Conditions (before the hit) any of which refuses it.
  bool refusedWhenDead, refusedWhenLying, refusedWhenImmortal, refusedWhenUnshockable;
  bool dealsDamage;
  /// Health is kept at 1 at least.
  bool neverKills;
  /// The reaction each condition picks (after the damage), when it decides for this kind.
  std::optional<HitReaction> whenLying, whenKilled, whenDefending, whenUnshockable, whenCasting;
  HitReaction otherwise;

  /// True when a fighter in `before` does not take the hit at all.
  bool Refuses(const FighterCondition& before) const;
  /// The reaction of a fighter in `after`, its condition once the damage is dealt.
  HitReaction ReactionTo(const FighterCondition& after) const;
};

/// The row of `kind`.
const HitRule& RuleFor(HitKind kind);

}  // namespace tempest::game
