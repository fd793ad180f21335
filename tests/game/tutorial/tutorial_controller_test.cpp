// The tutorial's flow: a step opens with its text, gate, highlight, stick and energy bar; it is
// tested once a frame while it is open; the next opens after the interval with both fighters
// back at their marks; the farewell's tap leads to the main menu. Taps that come before the
// first step, a step without a button and a scene without steps are harmless.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/game/tutorial/tutorial_fixture.h"

namespace tempest::game::testing {
namespace {


TEST_F(TutorialTest, AStepOpensWithItsGateHighlightStickAndBarThenTheNextAfterTheInterval) {
  Step<TextStep>("Welcome", ButtonActive::NONE);
  auto* attack = Step<AttackTutorial>("Attack", ButtonActive::ATTACK, controls->btnAtk.get());
  attack->numAttackToCompleted = 2;
  Step<DefendTutorial>("Defend", ButtonActive::DEFEND, controls->btnDefend.get());
  Step<EndStep>("End", ButtonActive::NONE);
  StartTutorial();

  ASSERT_EQ(tutorial->currStep.get(), tutorial->listSteps[0].get());
  EXPECT_TRUE(engine::LogRing::Contains("Step: Welcome"));
  EXPECT_EQ(controls->currButtonActive, ButtonActive::NONE);
  EXPECT_FALSE(stick->inputEnabled());
  EXPECT_FALSE(energyBar->activeSelf());
  EXPECT_FALSE(mask->gameObject().activeSelf()) << "a message points at no button";

  // Wander off, then finish the message: both fighters are back on their marks afterwards.
  player->transform().SetPosition({5.0f, 0.0f, 0.0f});
  TapDialog();
  ASSERT_TRUE(RunUntilStep("Attack"));
  EXPECT_EQ(controls->currButtonActive, ButtonActive::ATTACK);
  EXPECT_TRUE(stick->inputEnabled());
  EXPECT_EQ(text->text().substr(0, 2), "Ta") << "the built-in attack text is being typed";
  ASSERT_TRUE(mask->gameObject().activeSelf());
  EXPECT_EQ(mask->gameObject().parent(), &controls->btnAtk->gameObject());
  EXPECT_EQ(mask->sizeDelta, glm::vec2(260.0f, 250.0f));
  Frames(1);
  EXPECT_FLOAT_EQ(player->transform().position().x, -2.0f);
  EXPECT_FLOAT_EQ(enemy->transform().position().x, 2.0f);
  EXPECT_EQ(enemy->GetIntDirection(), -1);

  // A permitted tap shows the player found the button: the highlight goes.
  Down(controls->btnAtk);
  Up(controls->btnAtk);
  EXPECT_FALSE(mask->gameObject().activeSelf());

  player->OnAttackSuccess.Invoke();
  player->OnAttackSuccess.Invoke();
  ASSERT_TRUE(RunUntilStep("Defend"));
  EXPECT_TRUE(energyBar->activeSelf()) << "the guard spends energy: its bar shows";
  EXPECT_EQ(mask->gameObject().parent(), &controls->btnDefend->gameObject());
}

TEST_F(TutorialTest, TheFarewellHidesTheHighlightAndItsTapGoesToTheMainMenu) {
  Step<JumpTutorial>("Jump", ButtonActive::JUMP, controls->btnJump.get());
  Step<EndStep>("End", ButtonActive::NONE);  // no button to point at
  StartTutorial();
  ASSERT_TRUE(mask->gameObject().activeSelf());
  player->OnJumpSuccess.Invoke();
  player->OnJumpSuccess.Invoke();
  ASSERT_TRUE(RunUntilStep("End"));
  EXPECT_FALSE(mask->gameObject().activeSelf()) << "the highlight never goes to a button the step lacks";
  EXPECT_EQ(mask->gameObject().parent(), &controls->btnJump->gameObject());

  Seconds(1.0f);
  EXPECT_EQ(tutorial->currStep->stepName, "End") << "the farewell waits for its tap";
  TapDialog();
  EXPECT_EQ(ActiveScene(), SceneName::menuScene);
}

TEST_F(TutorialTest, TapsBeforeTheFirstStepChangeNothing) {
  Step<TextStep>("Welcome", ButtonActive::NONE);
  StartTutorial(false);
  TapDialog();
  Down(controls->btnAtk);
  Seconds(TutorialController::kStartDelay + 0.05f);
  ASSERT_NE(tutorial->currStep.get(), nullptr);
  EXPECT_FALSE(tutorial->currStep->isDone) << "the early tap does not count for the message";
  EXPECT_NE(ActiveScene(), SceneName::menuScene);
}

TEST_F(TutorialTest, ASceneWithoutStepsEndsTheTutorialAndItsTapLeaves) {
  StartTutorial();
  EXPECT_TRUE(tutorial->isFinishTutorial);
  EXPECT_TRUE(engine::LogRing::Contains("Finish tutorial"));
  Seconds(3.0f);
  EXPECT_FALSE(continueText->text().empty()) << "the farewell says how to leave";
  TapDialog();
  EXPECT_EQ(ActiveScene(), SceneName::menuScene);
}

TEST_F(TutorialTest, AfterTheLastStepTheFarewellIsTypedAndATapLeaves) {
  Step<TeleportTutorial>("Teleport", ButtonActive::TELEPORT, controls->btnTeleport.get());
  StartTutorial();
  TapDialog();
  EXPECT_FALSE(tutorial->currStep->isDone) << "a tap on the dialog does not teleport";
  EXPECT_NE(ActiveScene(), SceneName::menuScene);
  player->OnTeleportSuccess.Invoke();
  engine::HeadlessRunner(world).RunUntil([&] { return tutorial->isFinishTutorial; }, 120);
  ASSERT_TRUE(tutorial->isFinishTutorial);
  EXPECT_FALSE(mask->gameObject().activeSelf());
  TapDialog();
  EXPECT_EQ(ActiveScene(), SceneName::menuScene);
}

}  // namespace
}  // namespace tempest::game::testing
