// The special-skill focus as a fight sees it: time freezes, the camera closes in on the caster
// and shakes, the opponent is offered a defence; OutFocus undoes it, and a paused or finished
// match keeps its time still. A scene without a spawner or a shaker (the tutorial's) focuses too.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "game/camera/camera_focus.h"
#include "game/camera/camera_shaker.h"
#include "game/controls/input_controller.h"
#include "game/fighter/fighter_ai.h"
#include "game/skills/skill_helper.h"
#include "tests/game/fighter/fight_fixture.h"

namespace tempest::game::testing {
namespace {

// Counts what the focus asks of the fight and of the enemy's brain.
class CountingArena : public engine::ComponentOf<CountingArena, TestArena> {
 public:
  static constexpr const char* kTypeName = "CountingArena";
  void ShowFloatingDefendButton() override { ++buttonOffers; }
  int buttonOffers = 0;
};

class CountingBrain : public engine::ComponentOf<CountingBrain, FighterAI> {
 public:
  static constexpr const char* kTypeName = "CountingBrain";
  void Activate() override {}
  void SetDefendReflex(bool) override {}
  void DefendSpecialSkill() override { ++defenceOffers; }
  bool HasTouchEdgeScreen() const override { return false; }
  int defenceOffers = 0;
};

class SkillFocus : public FightTest {
 protected:
  void AddUpperParts(engine::GameObject& root) override {
    root.AddComponent<CountingBrain>();
    root.AddComponent<SkillHelper>();
  }

  // The fight: an arena with both fighters on its roster, the fight camera with its close-up and
  // shaker (unless `withShaker` is false), the touch controls.
  void Build(bool withShaker = true, bool withRoster = true) {
    auto match = std::make_unique<engine::GameObject>("Match");
    arena = match->AddComponent<CountingArena>();
    holder = match->AddComponent<CharacterHolder>();
    if (withRoster) arena->roster = holder;
    world.Adopt(std::move(match));
    auto cam = std::make_unique<engine::GameObject>("Main Camera");
    cam->transform().SetPosition({0.0f, 1.0f, -10.0f});
    cam->AddComponent<engine::Camera>()->orthographicSize = 5.0f;
    focus = cam->AddComponent<CameraFocus>();
    if (withShaker) shaker = cam->AddComponent<CameraShaker>();
    world.Adopt(std::move(cam));
    auto pad = std::make_unique<engine::GameObject>("TouchPad");
    controls = pad->AddComponent<InputController>();
    world.Adopt(std::move(pad));
    player = AddPlayer(-2.0f);
    enemy = AddEnemy(2.0f);
    holder->AddPlayer(player);
    holder->AddEnemy(enemy);
    UseArena(*arena, nullptr);
    Settle();
  }
  SkillHelper& HelperOf(PlayerController* pc) { return *pc->GetComponent<SkillHelper>(); }
  float TimeScale() { return world.time().timeScale; }

  CountingArena* arena = nullptr;
  CharacterHolder* holder = nullptr;
  CameraFocus* focus = nullptr;
  CameraShaker* shaker = nullptr;
  InputController* controls = nullptr;
  PlayerController* player = nullptr;
  PlayerController* enemy = nullptr;
};

TEST_F(SkillFocus, APlayersFocusFreezesClosesInShakesAndGivesTheEnemyOneChanceToDefend) {
  Build();
  player->currentState = State::SKILL;
  HelperOf(player).FocusWhenUseSpecialSkill();
  HelperOf(player).FocusWhenUseSpecialSkill();  // a second focus before OutFocus is ignored
  EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
  EXPECT_TRUE(player->unShockable);
  EXPECT_TRUE(focus->inCloseUp());
  EXPECT_TRUE(shaker->isLoop);
  EXPECT_EQ(enemy->GetComponent<CountingBrain>()->defenceOffers, 1);
  EXPECT_EQ(arena->buttonOffers, 0);  // the player's own controls stay as they are
  HelperOf(player).OutFocus();
  EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
  EXPECT_FALSE(shaker->isLoop);
  EXPECT_FALSE(focus->inCloseUp());
  EXPECT_TRUE(player->unShockable);  // protected until the skill's clip ends
  HelperOf(player).OutFocus();       // without a focus: nothing
  EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
}

// The plain focus asks whether the player's fighter could defend, not the caster (which, in
// SKILL, never could); the custom-offset one offers the button always.
TEST_F(SkillFocus, AnEnemysFocusOffersThePlayerTheButtonWhenThePlayerCouldDefend) {
  Build();
  enemy->currentState = State::SKILL;
  HelperOf(enemy).FocusWhenUseSpecialSkill();
  EXPECT_EQ(arena->buttonOffers, 1);
  HelperOf(enemy).OutFocus();
  EXPECT_TRUE(controls->gameObject().activeSelf());  // the touch controls come back
  player->currentState = State::STUN;                // a stunned player could not defend
  HelperOf(enemy).FocusWhenUseSpecialSkill();
  EXPECT_EQ(arena->buttonOffers, 1);
  HelperOf(enemy).OutFocus();
  HelperOf(enemy).FocusWhenUseSpecialSkillCustomOffset();
  EXPECT_EQ(arena->buttonOffers, 2);
}

TEST_F(SkillFocus, APausedOrFinishedMatchKeepsItsTimeStill) {
  Build();
  for (GameState held : {GameState::Paused, GameState::GameOver}) {
    SCOPED_TRACE(static_cast<int>(held));
    arena->matchState = GameState::Playing;
    HelperOf(player).FocusWhenUseSpecialSkill();
    arena->matchState = held;
    world.time().timeScale = 0.0f;  // as the match sets it
    HelperOf(player).OutFocus();
    HelperOf(player).NormalTimeScale();
    HelperOf(player).SlowTimeScale();
    EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
  }
  arena->matchState = GameState::Playing;
  HelperOf(player).SlowTimeScale();
  EXPECT_FLOAT_EQ(TimeScale(), SkillHelper::kSlowTimeScale);
  HelperOf(player).NormalTimeScale();
  EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
}

TEST_F(SkillFocus, AFightWithoutARosterOrAShakerStillFreezesClosesInAndEnds) {
  Build(/*withShaker=*/false, /*withRoster=*/false);
  HelperOf(enemy).FocusWhenUseSpecialSkill();
  HelperOf(player).FocusWhenUseSpecialSkill();
  EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
  EXPECT_TRUE(focus->inCloseUp());
  HelperOf(player).OutFocus();
  HelperOf(enemy).OutFocus();
  EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
  EXPECT_FALSE(focus->inCloseUp());
}

}  // namespace
}  // namespace tempest::game::testing
