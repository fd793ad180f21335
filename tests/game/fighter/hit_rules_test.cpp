// The hit table: which protections refuse a kind of hit, and which reaction a fighter's condition
// picks once the damage is dealt.
#include <gtest/gtest.h>

#include "game/fighter/hit_rules.h"

namespace tempest::game {
namespace {

using R = HitReaction;

struct HitCase {
  HitKind kind;
  FighterCondition condition;  // refusal reads it as the condition before, reactions as after
  R expected;                  // Refused when the hit is not taken at all
};

FighterCondition Dead() { return {.dead = true}; }
FighterCondition Lying() { return {.lying = true}; }
FighterCondition Immortal() { return {.immortal = true}; }
FighterCondition Unshockable() { return {.unshockable = true}; }
FighterCondition Defending() { return {.defending = true}; }
FighterCondition Casting() { return {.casting = true}; }

class HitTable : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitTable, DecidesTheHit) {
  const HitCase& c = GetParam();
  const HitRule& rule = RuleFor(c.kind);
  const R got = rule.Refuses(c.condition) ? R::Refused : rule.ReactionTo(c.condition);
  EXPECT_EQ(static_cast<int>(got), static_cast<int>(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, HitTable,
    ::testing::Values(
        // Light: down, dead or immortal refuse; defenders, casters and the unshockable stand firm.
        HitCase{HitKind::Light, {}, R::Stunned}, HitCase{HitKind::Light, Lying(), R::Refused},
        HitCase{HitKind::Light, Immortal(), R::Refused}, HitCase{HitKind::Light, Defending(), R::Absorbed},
        HitCase{HitKind::Light, Casting(), R::Absorbed}, HitCase{HitKind::Light, Unshockable(), R::Absorbed},
        // Strong: a defender blocks, a caster falls, the unshockable absorb.
        HitCase{HitKind::Strong, {}, R::KnockedDown}, HitCase{HitKind::Strong, Defending(), R::Blocked},
        HitCase{HitKind::Strong, Casting(), R::KnockedDown}, HitCase{HitKind::Strong, Unshockable(), R::Absorbed},
        HitCase{HitKind::Strong, {.unshockable = true, .defending = true}, R::Blocked},
        // Throw: lying takes the damage and stays down; defending does not help; the unshockable
        // absorb even while defending.
        HitCase{HitKind::Throw, {}, R::Thrown}, HitCase{HitKind::Throw, Lying(), R::Absorbed},
        HitCase{HitKind::Throw, Defending(), R::Thrown}, HitCase{HitKind::Throw, Immortal(), R::Refused},
        HitCase{HitKind::Throw, {.unshockable = true, .defending = true}, R::Absorbed},
        // Seize and Hold: the unshockable and the dead escape; the rest are caught, casting or not.
        HitCase{HitKind::Seize, Casting(), R::Seized}, HitCase{HitKind::Seize, Unshockable(), R::Refused},
        HitCase{HitKind::Hold, Defending(), R::Held}, HitCase{HitKind::Hold, Dead(), R::Refused},
        // A timed stun takes everyone.
        HitCase{HitKind::TimedStun, {.lying = true, .immortal = true, .unshockable = true}, R::TimedStun}));

// A blow that kills: the condition after the damage reads dead.
TEST(HitTable, AKillingBlowFellsAndAThrowFellsWithItsForce) {
  EXPECT_EQ(RuleFor(HitKind::Light).ReactionTo(Dead()), R::Felled);
  EXPECT_EQ(RuleFor(HitKind::Strong).ReactionTo({.dead = true, .defending = true}), R::Felled);
  EXPECT_EQ(RuleFor(HitKind::Throw).ReactionTo(Dead()), R::FelledThrown);
  EXPECT_EQ(RuleFor(HitKind::Throw).ReactionTo({.dead = true, .lying = true}), R::Absorbed);  // down already
  EXPECT_TRUE(RuleFor(HitKind::Seize).neverKills);
  EXPECT_FALSE(RuleFor(HitKind::TimedStun).dealsDamage);
}

}  // namespace
}  // namespace tempest::game
