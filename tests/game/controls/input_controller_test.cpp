/*
 * Presses the touch pad's buttons and checks what reaches the bound fighter and what raises
 * OnTapSuccess. The usual path is to build the pad, bind a fighter, open control, then press and
 * read the fighter's state, the tap count or a colour. A press can be stopped by `hasStart`, by
 * `currButtonActive` in tutorial mode or by the fighter itself, so a test about one of these opens
 * the others first. BuildPad has to come before BindPlayer, which uses `controls`.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/scripted_input.h"
#include "tests/game/controls/controls_fixture.h"

namespace tempest::game::testing {
namespace {

using Controls = ControlsTest;
using engine::PointerEventType;

// Slots count from 1, so slot 1 is element 0 of `skillStatus`, and a slot of 0 would wrap to a
// huge index.
void MakeReady(PlayerController& p, int slot) {
  SkillStatus& s = *p.skillStatus[static_cast<std::size_t>(slot - 1)];
  s.cooldown = 0.0f;
  s.canUseSkill = true;
}

TEST_F(Controls, BeforeTheFightOnlyDefendTeleportAndTapsGetThrough) {
  BuildPad();
  PlayerController* p = BindPlayer();
  // Slot 1 is made ready so that the idle state checked after the skill tap comes from the start
  // check and not from a cooldown.
  MakeReady(*p, 1);
  CountTaps();
  ASSERT_FALSE(controls->hasStart);

  Down(controls->btnAtk);
  EXPECT_EQ(taps, 1);  // the tap counts, the combo does not start
  EXPECT_FALSE(p->isDoingCombo);
  Up(controls->btnAtk);
  Down(controls->btnJump);
  Down(controls->btnCharge);
  Down(controls->dashAtkButton);
  EXPECT_EQ(taps, 1);
  Tap(controls->btnSkill1);
  EXPECT_EQ(taps, 2);  // a skill tap counts before the start check
  EXPECT_EQ(p->currentState, State::IDLE);
  EXPECT_EQ(p->jumpsSinceLanding(), 0);

  Down(controls->btnDefend);
  EXPECT_EQ(p->currentState, State::DEFEND);
  Up(controls->btnDefend);
  EXPECT_EQ(p->currentState, State::IDLE);
  Down(controls->btnTeleport);
  EXPECT_EQ(p->currentState, State::TELEPORTING);
  EXPECT_EQ(taps, 4);
}

TEST_F(Controls, ControlStartsWithTheFightExceptInTestMode) {
  struct Case {
    GameMode mode;
    bool startsAtWake;
  };
  for (const Case& c : {Case{GameMode::SOLO, false}, Case{GameMode::TRAINING, false},
                        Case{GameMode::TUTORIAL, false}, Case{GameMode::TESTTING, true}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    BuildPad(c.mode);
    EXPECT_EQ(InputController::instance.get(), controls);
    EXPECT_EQ(controls->hasStart, c.startsAtWake);
    controls->StartAllowControl();
    EXPECT_TRUE(controls->hasStart);
  }
}

TEST_F(Controls, TheTutorialGateLetsOnlyTheStepsButtonsThrough) {
  BuildPad(GameMode::TUTORIAL);
  PlayerController* p = BindPlayer();
  // Control is opened directly, so a missing tap in a row below comes from the gate and not from a
  // fight that has yet to start.
  controls->hasStart = true;
  CountTaps();
  // Which presses raise OnTapSuccess; the handlers' own refusals (a jump in the air) do not
  // change that, so one fighter serves every row.
  auto through = [&] {
    std::string got;
    // Runs one press and adds its name if the tap count rose, with a space before every name but
    // the first.
    auto press = [&](const char* name, auto act) {
      const int before = taps;
      act();
      if (taps > before) got += std::string(got.empty() ? "" : " ") + name;
    };
    press("attack", [&] { Down(controls->btnAtk); });
    press("skill", [&] { Tap(controls->btnSkill1); });
    press("jump", [&] { Down(controls->btnJump); });
    press("charge", [&] { Down(controls->btnCharge); });
    press("defend", [&] { Down(controls->btnDefend); });
    press("teleport", [&] { Down(controls->btnTeleport); });
    press("dash", [&] { Down(controls->dashAtkButton); });
    // Stopping a move raises the tap event even with the gate at NONE, which is why each expected
    // string ends in stop.
    press("stop", [&] { controls->StopMove(); });
    return got;
  };
  struct Case {
    GameMode mode;
    ButtonActive gate;
    const char* expected;
  };
  const char* all = "attack skill jump charge defend teleport dash stop";
  for (const Case& c : {Case{GameMode::TUTORIAL, ButtonActive::ATTACK, "attack stop"},
                        Case{GameMode::TUTORIAL, ButtonActive::JUMP, "jump stop"},
                        Case{GameMode::TUTORIAL, ButtonActive::CHARGE, "charge stop"},
                        Case{GameMode::TUTORIAL, ButtonActive::DEFEND, "defend stop"},
                        Case{GameMode::TUTORIAL, ButtonActive::TELEPORT, "teleport stop"},
                        Case{GameMode::TUTORIAL, ButtonActive::DASH_ATTACK, "dash stop"},
                        Case{GameMode::TUTORIAL, ButtonActive::MOVE, "stop"},
                        Case{GameMode::TUTORIAL, ButtonActive::NONE, "stop"},
                        Case{GameMode::TUTORIAL, ButtonActive::ALL, all},
                        Case{GameMode::SOLO, ButtonActive::NONE, all}}) {
    SCOPED_TRACE(static_cast<int>(c.gate));
    // The pad keeps a pointer to `modeConfig`, so a mode changed here counts for the next press;
    // the last row needs this, as SOLO ignores a gate of NONE.
    modeConfig.gameMode = c.mode;
    controls->currButtonActive = c.gate;
    EXPECT_EQ(through(), c.expected);
  }
  (void)p;
}

TEST_F(Controls, TheAttackStepStillLetsReleasesActAndNotReadySkillsFlash) {
  BuildPad(GameMode::TUTORIAL);
  PlayerController* p = BindPlayer();
  controls->hasStart = true;
  controls->currButtonActive = ButtonActive::ATTACK;
  CountTaps();

  Down(controls->btnDefend);
  EXPECT_EQ(p->currentState, State::IDLE);  // shut
  // The fighter is put on guard without the pad, because the shut gate refuses the press and would
  // leave the release nothing to end.
  p->ChangeToDefend();
  Up(controls->btnDefend);
  EXPECT_EQ(p->currentState, State::IDLE);  // the release acts
  Down(controls->btnAtk);
  EXPECT_TRUE(p->isDoingCombo);
  Up(controls->btnAtk);
  EXPECT_FALSE(p->isDoingCombo);

  // An overlay above 0 counts as not ready, so the tap turns it to the error colour although the
  // gate admits attacks alone. The flash raises no tap: the final count of 1 is the attack press.
  controls->btnSkill2Fill->fillAmount = 0.3f;
  Tap(controls->btnSkill2);
  EXPECT_EQ(controls->btnSkill2Fill->color, controls->errorColor);
  EXPECT_EQ(taps, 1);
}

TEST_F(Controls, BindingAgainReplacesTheFighterAndNeverDoublesAPress) {
  BuildPad();
  PlayerController* p = BindPlayer();
  controls->SetPlayer(p);  // as a swap of fighters binds again
  controls->StartAllowControl();
  CountTaps();
  Down(controls->btnAtk);
  EXPECT_EQ(taps, 1);
  Up(controls->btnAtk);
  Down(controls->btnJump);  // one press, one jump
  EXPECT_EQ(p->jumpsSinceLanding(), 1);

  // The handlers read `player` at each press: a switch needs no new binding.
  PlayerController* second = AddPlayer(3.0f);
  Settle();
  controls->player = second;
  Down(controls->btnDefend);
  EXPECT_EQ(second->currentState, State::DEFEND);
  EXPECT_NE(p->currentState, State::DEFEND);
}

TEST_F(Controls, FingersHeldOnDefendChargeAndAttackHoldTheAction) {
  BuildPad();
  PlayerController* p = BindPlayer();
  controls->StartAllowControl();
  // An offset runs to the button's near corner, so attack, at -200 and 200 wide, has its centre
  // 200 + 100 = 300 in from the right and 300 up.
  Frames(1);  // lay the canvas out
  // Centres of the buttons placed {-200,200}, {-700,200} and {-200,450} from the bottom-right
  // corner, 200 wide.
  const glm::vec2 attack{1920 - 300, 300}, charge{1920 - 800, 300}, defend{1920 - 300, 550};
  engine::ScriptedInput& touch = input();

  touch.PointerDown(0, defend);
  Frames(10);
  EXPECT_EQ(p->currentState, State::DEFEND);
  touch.PointerUp(0, defend);
  Frames(1);
  EXPECT_EQ(p->currentState, State::IDLE);

  touch.PointerDown(1, charge);
  Frames(10);
  EXPECT_EQ(p->currentState, State::CHARGE);
  touch.PointerUp(1, charge);
  Frames(1);
  EXPECT_EQ(p->currentState, State::IDLE);

  touch.PointerDown(0, attack);
  Frames(1);
  EXPECT_TRUE(p->isDoingCombo);
  touch.PointerUp(0, attack);
  Frames(1);
  EXPECT_FALSE(p->isDoingCombo);
}

TEST_F(Controls, ANotReadySkillFlashesItsOverlayAndStillAsksTheFighter) {
  BuildPad();
  PlayerController* p = BindPlayer();
  controls->StartAllowControl();
  controls->numErrorShow = 3;
  controls->errorDelay = 0.1f;
  engine::Image& overlay = *controls->btnSkill1Fill;

  // Overlay and slot disagree: the tap flashes for the overlay and casts for the slot.
  overlay.fillAmount = 0.3f;
  MakeReady(*p, 1);
  Tap(controls->btnSkill1);
  EXPECT_EQ(p->currentState, State::SKILL);
  // Counts changes into the error colour, not frames spent in it, so a flash several frames long
  // counts once. The colour is read before the frame is stepped, which catches a flash that the
  // tap started at once.
  int flashes = 0;
  bool wasError = false;
  for (int frame = 0; frame < 60; ++frame) {
    const bool isError = overlay.color == controls->errorColor;
    if (isError && !wasError) ++flashes;
    wasError = isError;
    Frames(1);
  }
  EXPECT_EQ(flashes, 3);
  EXPECT_EQ(overlay.color, controls->fillSkillBtnColor);

  // A ready overlay does not flash.
  overlay.fillAmount = 0.0f;
  Tap(controls->btnSkill1);
  EXPECT_EQ(overlay.color, controls->fillSkillBtnColor);
}

TEST_F(Controls, LowStaminaFlashesTheBarInsteadOfDashingOrTeleporting) {
  struct Case {
    const char* button;
    float stamina;
    State expected;
    bool flashes;
  };
  BuildPad();
  PlayerController* p = BindPlayer();
  controls->StartAllowControl();
  const float dashCost = p->dashStaminaConsume;
  // Each action is tried on both sides of its limit: teleport is refused at 2.5 and allowed at
  // 2.6, and a dash passes with exactly `dashCost` left, so that comparison includes equality.
  for (const Case& c : {Case{"teleport", 2.5f, State::IDLE, true}, Case{"teleport", 2.6f, State::TELEPORTING, false},
                        Case{"dash", dashCost - 0.01f, State::IDLE, true}, Case{"dash", dashCost, State::DASHING, false}}) {
    SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.stamina));
    p->ChangeToIdle();
    Frames(30);  // any earlier flash has ended
    // Set after the frames above, so nothing that runs in them can change the amount the press
    // finds.
    p->stamina->value = c.stamina;
    Down(std::string(c.button) == "dash" ? controls->dashAtkButton : controls->btnTeleport);
    EXPECT_EQ(p->currentState, c.expected);
    const std::string& shown = controls->staminaFill->sprite.name;
    EXPECT_EQ(shown, c.flashes ? controls->errorStaminaSprite.name : controls->normalStaminaSprite.name);
  }
}

TEST_F(Controls, ChargeLogsEveryPressEvenWhenShut) {
  BuildPad();
  BindPlayer();
  // Clearing the log first means the message found below comes from this press, which is logged
  // although control has not been started.
  engine::LogRing::Clear();
  Down(controls->btnCharge);
  EXPECT_TRUE(engine::LogRing::Contains("Trying to charge"));
}

}  // namespace
}  // namespace tempest::game::testing
