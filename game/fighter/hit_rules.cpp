#include "game/fighter/hit_rules.h"

namespace tempest::game {
namespace {

using R = HitReaction;
constexpr std::optional<HitReaction> kPass = std::nullopt;  // the condition does not decide

// Columns: refused when dead, lying, immortal, unshockable; deals damage; never kills;
// reaction when lying, killed, defending, unshockable, casting; otherwise.
constexpr std::array<HitRule, 6> kRules{{
    // Light: a defender, a caster or an unshockable fighter takes the damage without flinching.
    {true, true, true, false, true, false, kPass, R::Felled, R::Absorbed, R::Absorbed, R::Absorbed, R::Stunned},
    // Strong: a defender is pushed back; a caster is knocked down like anyone.
    {true, true, true, false, true, false, kPass, R::Felled, R::Blocked, R::Absorbed, kPass, R::KnockedDown},
    // Throw: a fighter already down takes the damage and stays down; defending does not help.
    {true, false, true, false, true, false, R::Absorbed, R::FelledThrown, kPass, R::Absorbed, kPass, R::Thrown},
    // Seize and Hold: an unshockable fighter, or one already dead, is not caught.
    {true, false, false, true, true, true, kPass, kPass, kPass, kPass, kPass, R::Seized},
    {true, false, false, true, true, true, kPass, kPass, kPass, kPass, kPass, R::Held},
    // TimedStun: no protection refuses it and it deals nothing.
    {false, false, false, false, false, false, kPass, kPass, kPass, kPass, kPass, R::TimedStun},
}};

}  // namespace

bool HitRule::Refuses(const FighterCondition& c) const {
  return (refusedWhenDead && c.dead) || (refusedWhenLying && c.lying) || (refusedWhenImmortal && c.immortal) ||
         (refusedWhenUnshockable && c.unshockable);
}

HitReaction HitRule::ReactionTo(const FighterCondition& c) const {
  const std::pair<bool, std::optional<HitReaction>> order[] = {
      {c.lying, whenLying}, {c.dead, whenKilled}, {c.defending, whenDefending},
      {c.unshockable, whenUnshockable}, {c.casting, whenCasting}};
  for (const auto& [holds, reaction] : order)
    if (holds && reaction) return *reaction;
  return otherwise;
}

const HitRule& RuleFor(HitKind kind) { return kRules[static_cast<std::size_t>(kind)]; }

}  // namespace tempest::game
