#include "tests/engine/physics/physics_fixture.h"

namespace tempest::engine::testing {
namespace {

using Lines = std::vector<std::string>;

TEST_F(PhysicsTest, TransformMovedTriggersWithoutBodiesMeetAndPart) {
  GameObject* a = Box("a", {-5, 0}, {1, 1}, "Skill", true);
  GameObject* b = Box("b", {5, 0}, {1, 1}, "Skill", true);
  for (int i = 0; i < 5; ++i) {  // fly toward each other, 1 m per frame each
    a->transform().Translate({1, 0, 0});
    b->transform().Translate({-1, 0, 0});
    Frames(1);
  }
  EXPECT_EQ(journal, (Lines{"a TriggerEnter b", "b TriggerEnter a"}));
  Frames(10);  // overlapping still: nothing new
  EXPECT_EQ(journal.size(), 2u);
  a->transform().SetPosition({-3, 0, 0});
  Frames(1);
  EXPECT_EQ(journal, (Lines{"a TriggerEnter b", "b TriggerEnter a", "a TriggerExit b", "b TriggerExit a"}));
}

struct MeetCase {
  const char* layerA;
  bool triggerA;
  const char* layerB;
  bool triggerB;
  bool bodyB;  // B rides a dynamic body (no gravity); else both follow their transforms
  bool meet;
};

class LayerMeetTest : public PhysicsTest, public ::testing::WithParamInterface<MeetCase> {};

TEST_P(LayerMeetTest, OverlappingShapesMeetOnlyWhereTheMatrixAllows) {
  const MeetCase c = GetParam();
  Box("a", {0, 0}, {1, 1}, c.layerA, c.triggerA);
  GameObject* b = Box("b", {0.5f, 0}, {1, 1}, c.layerB, c.triggerB, c.bodyB);
  if (c.bodyB) b->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
  Frames(3);
  EXPECT_EQ(!journal.empty(), c.meet) << c.layerA << " / " << c.layerB;
  if (c.meet) {
    EXPECT_EQ(journal.size(), 2u);  // one enter each, whatever the body types
  }
}

INSTANTIATE_TEST_SUITE_P(
    DefaultMatrix, LayerMeetTest,
    ::testing::Values(MeetCase{"Skill", true, "Skill", true, false, true},      // clashing skills
                      MeetCase{"Skill", true, "Enemy", false, true, true},      // a skill reaches a fighter
                      MeetCase{"Skill", true, "Player", false, false, true},    // even with no body at all
                      MeetCase{"Skill", true, "PlayerUsingSkill", false, true, false},  // jumping: passed by
                      MeetCase{"Skill", true, "Teleport", false, true, false},
                      MeetCase{"Skill", true, "Ground", false, false, false},
                      MeetCase{"Player", true, "Enemy", true, false, false},    // fighters never meet
                      MeetCase{"Player", false, "Enemy", false, true, false},
                      MeetCase{"Ground", false, "Enemy", false, true, true}));

TEST_F(PhysicsTest, ChangedLayerTakesEffectFromTheNextStep) {
  GameObject* player = Box("player", {0, 0}, {1, 1}, "Player", true);
  GameObject* enemy = Box("enemy", {0.5f, 0}, {1, 1}, "Enemy", true);
  Frames(3);
  ASSERT_TRUE(journal.empty());
  enemy->SetLayer(LayerMask::NameToLayer("Skill"));
  EXPECT_TRUE(journal.empty());
  Frames(1);
  EXPECT_EQ(journal, (Lines{"player TriggerEnter enemy", "enemy TriggerEnter player"}));
  // Moving to a layer that keeps them apart ends the contact like moving away does.
  player->SetLayer(LayerMask::NameToLayer("PlayerUsingSkill"));
  Frames(1);
  EXPECT_EQ(journal.size(), 4u);
  EXPECT_EQ(journal[2], "player TriggerExit enemy");
}

// Destroys its own object on its first trigger contact.
class SelfDestroyer : public ComponentOf<SelfDestroyer> {
 public:
  static constexpr const char* kTypeName = "SelfDestroyer";
  void OnTriggerEnter2D(Collider2D&) override { world()->Destroy(&gameObject()); }
};

TEST_F(PhysicsTest, ObjectDestroyedInACallbackGetsNoFurtherCallbacks) {
  GameObject* bomb = world.CreateObject("bomb");
  bomb->SetLayer(LayerMask::NameToLayer("Skill"));
  bomb->AddComponent<BoxCollider2D>(glm::vec2(1, 1), glm::vec2(0.0f), true);
  bomb->AddComponent<SelfDestroyer>();
  bomb->AddComponent<ContactRecorder>(&journal);  // after the destroyer: never called
  Box("first", {0.2f, 0}, {1, 1}, "Skill", true);
  Box("second", {-0.2f, 0}, {1, 1}, "Skill", true);
  Frames(2);
  // The others still hear about the bomb in its last step; the bomb hears nothing.
  EXPECT_EQ(journal, (Lines{"first TriggerEnter bomb", "second TriggerEnter bomb", "first TriggerEnter second",
                            "second TriggerEnter first"}));
  EXPECT_EQ(physics.colliderCount(), 2);
}

TEST_F(PhysicsTest, DeactivationDropsContactsSilentlyAndReturnMeetsAgain) {
  GameObject* a = Box("a", {0, 0}, {1, 1}, "Skill", true);
  Box("b", {0.5f, 0}, {1, 1}, "Skill", true);
  Frames(1);
  ASSERT_EQ(journal.size(), 2u);
  a->SetActive(false);
  Frames(3);
  EXPECT_EQ(journal.size(), 2u);  // no exit either way: the game wants no last hit from a hide
  a->SetActive(true);
  Frames(1);
  EXPECT_EQ(journal, (Lines{"a TriggerEnter b", "b TriggerEnter a", "b TriggerEnter a", "a TriggerEnter b"}));
}

TEST_F(PhysicsTest, TurnedFighterKeepsItsGroundContact) {
  // Turning rebuilds an off-centre shape; a shape that still touches reports nothing new.
  Box("ground", {0, 0}, {20, 1}, "Ground");
  GameObject* f = Box("fighter", {0, 1.2f}, {1, 1}, "Player", false, true);
  f->GetComponent<BoxCollider2D>()->SetOffset({0.3f, 0});
  Frames(60);
  ASSERT_EQ(journal.size(), 2u);
  for (int i = 0; i < 6; ++i) {
    f->transform().SetEulerAngles({0, i % 2 == 0 ? 180.0f : 0.0f, 0});
    Frames(2);
  }
  EXPECT_EQ(journal.size(), 2u) << journal.back();
}

}  // namespace
}  // namespace tempest::engine::testing
