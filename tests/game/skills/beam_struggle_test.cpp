// Beams: growth to their end with a final blow from each piece, the shared damage cap, and the
// struggle of two locked beams decided by power, by the casters' taps, by a stalemate's limit or
// by one caster's knock-down; beams of one side never lock.
#include <gtest/gtest.h>

#include "engine/content/content_error.h"
#include "game/skills/kelmo_skill_object.h"
#include "game/skills/laser_skill.h"
#include "game/skills/skill_control_helper.h"
#include "game/skills/skill_object_kelmo.h"
#include "game/skills/skill_struggle_detector.h"
#include "tests/game/skills/skill_object_fixture.h"

namespace tempest::game::testing {
namespace {

struct BeamSetup {
  type_object side = type_object::PLAYER;
  float x = 0.0f;
  bool faceRight = true;
  float power = 5.0f;
  float speed = 6.0f;
  float maxSize = 10.0f;
  float maxDamage = 100.0f;
  float midWidth = 1.0f;  // the middle piece's box: the beam's start length
};

class BeamTest : public SkillObjectTest {
 protected:
  // A beam built as the beam template builds it: start, middle and head pieces, the origin, and
  // a struggle detector on the head.
  KelmoSkillObject* AddBeam(const BeamSetup& b) {
    const int skill = engine::LayerMask::NameToLayer("Skill");
    auto root = std::make_unique<engine::GameObject>("Beam");
    root->SetLayer(skill);
    root->transform().SetLocalPosition({b.x, 1.0f, 0.0f});
    root->transform().SetLocalEulerAngles({0.0f, b.faceRight ? 0.0f : 180.0f, 0.0f});
    auto* beam = root->AddComponent<KelmoSkillObject>();
    beam->skillType = b.side;
    beam->speed = b.speed;
    beam->maxSize = b.maxSize;
    beam->strugglePower = b.power;
    beam->struggleSpeedParameter = 1.0f;
    beam->MAX_DAMAGE = b.maxDamage;
    auto piece = [&](engine::GameObject& parent, const char* name, glm::vec2 size, glm::vec2 offset, float x) {
      auto o = std::make_unique<engine::GameObject>(name);
      o->SetLayer(skill);
      o->transform().SetLocalPosition({x, 0.0f, 0.0f});
      o->AddComponent<engine::BoxCollider2D>(size, offset, true);
      return parent.AddChild(std::move(o));
    };
    beam->origionPosition = root->AddChild(std::make_unique<engine::GameObject>("Origin"));
    engine::GameObject* pieces[] = {piece(*root, "Start", {0.4f, 0.4f}, {}, 0.0f),
                                    piece(*root, "Mid", {b.midWidth, 0.4f}, {b.midWidth / 2.0f, 0.0f}, 0.0f),
                                    piece(*root, "Head", {0.4f, 0.4f}, {0.2f, 0.0f}, b.midWidth)};
    for (engine::GameObject* p : pieces) {
      auto* k = p->AddComponent<SkillObjectKelmo>();
      k->damage = 2.0f;
      k->delayCastAtkTime = 0.25f;
      k->isStayWhenDissappear = true;
    }
    beam->kelmoStart = pieces[0];
    beam->kelmoMid = pieces[1];
    beam->kelmoEnd = pieces[2];
    engine::GameObject* detector = piece(*pieces[2], "StruggleDetector", {0.3f, 0.6f}, {0.3f, 0.0f}, 0.0f);
    detector->SetTag(SkillStruggleDetector::kTag);
    detector->AddComponent<SkillStruggleDetector>();
    world.Adopt(std::move(root));
    return beam;
  }

  // A player's beam from x = -4 facing right and an enemy's from 4 facing left: they meet in
  // the middle within a second.
  std::pair<KelmoSkillObject*, KelmoSkillObject*> Duel(float playerPower, float enemyPower) {
    KelmoSkillObject* mine = AddBeam({type_object::PLAYER, -4.0f, true, playerPower});
    KelmoSkillObject* theirs = AddBeam({type_object::ENEMY, 4.0f, false, enemyPower});
    EXPECT_TRUE(Until([&] { return mine->isLocked(); }));
    EXPECT_TRUE(theirs->isLocked());
    return {mine, theirs};
  }

  static bool Shown(const KelmoSkillObject* b) { return b->gameObject().activeInHierarchy(); }
};

TEST_F(BeamTest, AFreeBeamGrowsToItsFullLengthWithItsHeadAtTheTip) {
  KelmoSkillObject* beam = AddBeam({});
  Frames(1);
  EXPECT_FLOAT_EQ(beam->startWidth, 1.0f);
  Seconds(1.0f);
  EXPECT_NEAR(beam->currentSize, 7.0f, 0.15f);
  EXPECT_NEAR(beam->kelmoMid->transform().localScale().x, beam->currentSize, 1e-4f);
  EXPECT_NEAR(beam->HeadPosition().x, beam->currentSize, 1e-4f);
  engine::Ref<engine::GameObject> alive(&beam->gameObject());
  Seconds(0.6f);
  EXPECT_FALSE(alive);  // past maxSize on that frame's check
}

TEST_F(BeamTest, TheStrongerBeamPushesTheWeakerToItsEndAndGrowsOn) {
  auto [mine, theirs] = Duel(6.0f, 4.0f);
  engine::Ref<engine::GameObject> loser(&theirs->gameObject());
  float last = theirs->currentSize;
  Frames(10);
  EXPECT_LT(theirs->currentSize, last);  // shrinking while the winner grows by the same
  ASSERT_TRUE(Until([&] { return !loser; }));
  EXPECT_FALSE(mine->isInStruggleMode);
  last = mine->currentSize;
  Frames(10);
  EXPECT_NEAR(mine->currentSize - last, 1.0f, 0.05f);  // free growth again: 6 units a second
}

TEST_F(BeamTest, TapsDuringTheLockPushAnEvenStruggleAndAreCapped) {
  auto [mine, theirs] = Duel(5.0f, 5.0f);
  for (int i = 0; i < 40; ++i) mine->OnCasterTap();
  EXPECT_FLOAT_EQ(mine->currentStrugglePower(), 5.0f + mine->maxStruggleTapBonus);
  engine::Ref<engine::GameObject> loser(&theirs->gameObject());
  ASSERT_TRUE(Until([&] { return !loser; }));
  EXPECT_TRUE(Shown(mine));
  EXPECT_FLOAT_EQ(mine->currentStrugglePower(), 5.0f);  // the bonus lasts the lock only
  mine->OnCasterTap();
  EXPECT_FLOAT_EQ(mine->currentStrugglePower(), 5.0f);  // and taps count only during one
}

TEST_F(BeamTest, TheCastersPressesWhileCastingReachItsLockedBeam) {
  TargetFighter* caster = AddFighter(type_object::PLAYER, -6.0f);
  auto* control = caster->gameObject().AddComponent<SkillControlHelper>();
  Settle();
  auto [mine, theirs] = Duel(5.0f, 5.0f);
  control->SetSkillObjToControl(mine);
  caster->currentState = State::SKILL;
  caster->UseSkill(1);  // its own skill cools down: the press is a tap
  caster->PressAttack();
  EXPECT_FLOAT_EQ(mine->currentStrugglePower(), 5.0f + 2.0f * mine->strugglePowerPerTap);
  EXPECT_EQ(caster->currentState, State::SKILL);
}

TEST_F(BeamTest, AStruggleModeWithoutAnOpponentGrowsOn) {
  KelmoSkillObject* beam = AddBeam({});
  Frames(1);
  beam->ChangeToStruggleMode();  // before any detector has set an opponent
  const float size = beam->currentSize;
  Frames(10);
  EXPECT_FALSE(beam->isInStruggleMode);
  EXPECT_NEAR(beam->currentSize - size, 1.0f, 0.05f);
}

TEST_F(BeamTest, AStalemateLongerThanAWholeBeamEndsBoth) {
  auto [mine, theirs] = Duel(5.0f, 5.0f);
  engine::Ref<engine::GameObject> a(&mine->gameObject()), b(&theirs->gameObject());
  const float size = mine->currentSize;
  Seconds(1.5f);  // maxSize / speed is 1.67 s
  EXPECT_TRUE(a && b);
  EXPECT_FLOAT_EQ(mine->currentSize, size);  // equal powers stand still
  Seconds(0.3f);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
}

TEST_F(BeamTest, ACasterKnockedDownMidLockLosesItsBeamAndTheOtherGrowsOn) {
  TargetFighter* caster = AddFighter(type_object::ENEMY, 6.0f, false);
  auto* control = caster->gameObject().AddComponent<SkillControlHelper>();
  Settle();
  auto [mine, theirs] = Duel(5.0f, 5.0f);
  control->SetSkillObjToControl(theirs);
  engine::Ref<engine::GameObject> gone(&theirs->gameObject());
  caster->GetStrongAttack(1.0f);
  Frames(1);
  EXPECT_FALSE(gone);
  const float size = mine->currentSize;
  Frames(10);  // reads no destroyed opponent: free growth
  EXPECT_FALSE(mine->isInStruggleMode);
  EXPECT_NEAR(mine->currentSize - size, 1.0f, 0.05f);
}

TEST_F(BeamTest, BeamsOfOneSidePassThroughEachOther) {
  KelmoSkillObject* a = AddBeam({type_object::PLAYER, -4.0f, true});
  KelmoSkillObject* b = AddBeam({type_object::PLAYER, 4.0f, false});
  Seconds(1.2f);
  EXPECT_FALSE(a->isInStruggleMode || b->isInStruggleMode);
  EXPECT_GT(a->currentSize, 7.0f);
}

TEST_F(BeamTest, PiecesHitEachFighterOncePerCastUpToTheCapAndStrikeOnlyAsTheBeamEndsInPlay) {
  TargetFighter* target = AddFighter(type_object::ENEMY, 2.0f, false);
  target->gameObject().AddComponent<engine::BoxCollider2D>(glm::vec2(0.6f, 0.6f), glm::vec2(0.0f, 1.0f));
  Settle();
  KelmoSkillObject* beam = AddBeam({type_object::PLAYER, 0.0f, true, 5.0f, 6.0f, 10.0f, 3.0f});
  Seconds(0.6f);  // the middle reaches past the target; its casts at 0.25 s and 0.5 s
  // One light blow a cast however many colliders the target owns; the cap of 3 passed on the
  // second, which is dealt in full; then only "MAX DAMAGE".
  EXPECT_EQ(target->blows, "light 2, light 2");
  Seconds(0.3f);
  EXPECT_TRUE(engine::LogRing::Contains("MAX DAMAGE"));
  EXPECT_EQ(target->blows, "light 2, light 2");

  // A beam torn down with its scene strikes nothing; one that ends in play, a strong blow.
  engine::World::Current()->Destroy(&beam->gameObject());
  Frames(1);
  EXPECT_EQ(target->blows, "light 2, light 2");
  KelmoSkillObject* again = AddBeam({type_object::PLAYER, 0.0f, true, 5.0f, 6.0f, 10.0f, 0.0f});
  Seconds(0.2f);
  again->Remove();
  EXPECT_TRUE(target->blows.starts_with("light 2, light 2, strong 2")) << target->blows;
}

TEST_F(BeamTest, AOneHitHeadEndsTheBeamOnTouchingTheEnemyWithTheTouchingPiecesBlowFirst) {
  TargetFighter* target = AddFighter(type_object::ENEMY, 2.5f, false);
  Settle();
  KelmoSkillObject* beam = AddBeam({});
  beam->kelmoEnd->GetComponent<SkillObjectKelmo>()->isOneHitSkill = true;
  engine::Ref<engine::GameObject> alive(&beam->gameObject());
  ASSERT_TRUE(Until([&] { return !alive; }));
  // The head's strong blow knocks the target down; the final blows of the pieces follow in
  // the same frame (the head's own among them).
  EXPECT_TRUE(target->blows.starts_with("strong 2")) << target->blows;
  EXPECT_EQ(target->blows.find("light"), std::string::npos) << target->blows;
}

TEST_F(BeamTest, ALaserHitsEachFighterItPassesOncePerCastAndOnlyWhenItHitsOnContact) {
  for (const bool hitsOnContact : {true, false}) {
    SCOPED_TRACE(hitsOnContact);
    SkillFight fight;
    TargetFighter* target = fight.AddFighter(type_object::ENEMY, 2.0f, false);
    target->gameObject().AddComponent<engine::BoxCollider2D>(glm::vec2(0.6f, 0.6f), glm::vec2(0.0f, 1.0f));
    fight.Settle();
    SkillSetup laser{.type = "LaserSkill", .at = {-2.0f, 1.0f}};
    laser.fields = {{"damage", 6.0}, {"moveSpeedX", 8.0}, {"isLightSkill", true}, {"isAtkWhenOnTriggerEnter", hitsOnContact}};
    fight.AddSkill(laser);
    fight.Seconds(1.0f);  // through the target and on
    EXPECT_EQ(target->blows, hitsOnContact ? "light 6" : "");
  }
}

TEST_F(BeamTest, AMiddlePieceWithoutWidthIsRefusedAtLoad) {
  KelmoSkillObject* beam = AddBeam({.midWidth = 0.0f});
  std::vector<engine::ContentError> errors;
  engine::ContentIssues issues("beam.json", &errors, false);
  beam->CheckFields(issues);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].ToString().find("/kelmoMid"), std::string::npos);
  Seconds(0.5f);  // and a copy made all the same divides by nothing
  EXPECT_FLOAT_EQ(beam->currentSize, 0.0f);
}

}  // namespace
}  // namespace tempest::game::testing
