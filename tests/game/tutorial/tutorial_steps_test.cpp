// The lessons' completion tests: the held ones count game time once a frame and only while
// open, the counted ones count the fighter's callbacks only while open, "Done!" clears itself,
// and the dialog's typewriter opens with at most two characters and never races itself.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "game/data/game_setting_config.h"
#include "tests/game/tutorial/tutorial_fixture.h"

namespace tempest::game::testing {
namespace {

using engine::Key;

// A held lesson: the key that does its action, the step and the time it has held so far.
struct HeldCase {
  const char* name;
  Key key;
  // Adds the lesson through Step, so it must run before StartTutorial, which copies the steps made
  // so far into the controller's list.
  TutorialStep* (*make)(TutorialTest&);
  // Reads the time from the concrete step type. The cast is valid only on the step that the same
  // row's make created.
  float (*held)(const TutorialStep&);
};

// Each row asks for two seconds, and the test's timings depend on that: one second is halfway and
// 2.1 seconds is past the end. A row's name must equal its step's name, because the test waits for
// the step by it.
const HeldCase kHeldCases[] = {
    {"Move", Key::Right,
     [](TutorialTest& t) -> TutorialStep* {
       auto* s = t.Step<MoveTutorialStep>("Move", ButtonActive::MOVE);
       s->timeMove = 2.0f;
       return s;
     },
     [](const TutorialStep& s) { return static_cast<const MoveTutorialStep&>(s).currTimeMove; }},
    {"Charge", Key::C,
     [](TutorialTest& t) -> TutorialStep* {
       auto* s = t.Step<ChargeTutorial>("Charge", ButtonActive::CHARGE);
       s->timeChargeToComplete = 2.0f;
       return s;
     },
     [](const TutorialStep& s) { return static_cast<const ChargeTutorial&>(s).currTimeCharge; }},
    {"Defend", Key::G,
     [](TutorialTest& t) -> TutorialStep* {
       auto* s = t.Step<DefendTutorial>("Defend", ButtonActive::DEFEND);
       s->timeDefendToComplete = 2.0f;
       return s;
     },
     [](const TutorialStep& s) { return static_cast<const DefendTutorial&>(s).currTimeDefend; }},
};

// WithParamInterface adds only the parameter, since TutorialTest already brings the gtest fixture
// base.
class HeldSteps : public TutorialTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(HeldSteps, CountTheirActionOnceAFrameAndOnlyWhileOpen) {
  const HeldCase& c = GetParam();
  // A text step goes first, so the held lesson is still closed during the first hold.
  Step<TextStep>("Welcome", ButtonActive::NONE);
  TutorialStep* step = c.make(*this);
  StartTutorial();
  player->stamina->value = player->max_stamina->value;

  input().PressKey(c.key);
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(c.held(*step), 0.0f) << "doing it before its turn counts nothing";
  // Released before the tap, because a key still down would add time in the frames between the
  // lesson opening and the measured second.
  input().ReleaseKey(c.key);
  TapDialog();
  ASSERT_TRUE(RunUntilStep(c.name));

  input().PressKey(c.key);
  Seconds(1.0f);
  // The tolerance is three frames of 1/60 s, for the frames at either end of the hold.
  EXPECT_NEAR(c.held(*step), 1.0f, 0.05f) << "a second held counts one second";
  EXPECT_FALSE(step->isDone) << "halfway through a two-second lesson";
  // A counter rounded to one decimal may be up to 0.05 off the exact time.
  EXPECT_NEAR(std::stof(counter->text()), c.held(*step), 0.051f) << "the counter shows the seconds held";
  // Even if the first second counted only 0.95, 0.95 + 1.1 = 2.05 still passes the two-second
  // goal.
  Seconds(1.1f);
  EXPECT_TRUE(step->isDone);
  EXPECT_EQ(counter->text(), TutorialStep::kDoneText);
  input().ReleaseKey(c.key);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Lessons, HeldSteps, ::testing::ValuesIn(kHeldCases),
                         [](const ::testing::TestParamInfo<HeldCase>& info) { return std::string(info.param.name); });

TEST_F(TutorialTest, CountedLessonsCountOnlyTheirOwnTurn) {
  Step<TextStep>("Welcome", ButtonActive::NONE);
  auto* attack = Step<AttackTutorial>("Attack", ButtonActive::ATTACK, controls->btnAtk.get());
  attack->numAttackToCompleted = 3;
  auto* jump = Step<JumpTutorial>("Jump", ButtonActive::JUMP, controls->btnJump.get());
  StartTutorial();

  // Four hits are more than the three the lesson needs, so counting early ones would finish it
  // before its turn. The callbacks are invoked directly, without a fight.
  for (int i = 0; i < 4; ++i) player->OnAttackSuccess.Invoke();
  player->OnJumpSuccess.Invoke();
  EXPECT_EQ(attack->numAttackSuccess, 0) << "hits before the lesson's turn";
  EXPECT_EQ(jump->numJumpSuccess, 0);

  TapDialog();
  ASSERT_TRUE(RunUntilStep("Attack"));
  player->OnAttackSuccess.Invoke();
  player->OnAttackSuccess.Invoke();
  // No frame runs after the hits, so the callback itself must update both the count and the label.
  EXPECT_EQ(counter->text(), "2");
  EXPECT_FALSE(attack->isDone);
  player->OnAttackSuccess.Invoke();  // a combo's third hit
  EXPECT_TRUE(attack->isDone);
  EXPECT_EQ(counter->text(), TutorialStep::kDoneText);
  player->OnAttackSuccess.Invoke();
  EXPECT_EQ(attack->numAttackSuccess, 3) << "a done lesson counts no more";

  // Nobody taps here: a finished lesson has to lead to the next one by itself.
  ASSERT_TRUE(RunUntilStep("Jump"));
  player->OnJumpSuccess.Invoke();
  EXPECT_FALSE(jump->isDone);
  player->OnJumpSuccess.Invoke();  // the double jump
  EXPECT_TRUE(jump->isDone);
}

TEST_F(TutorialTest, TheSkillLessonWantsEachSkillOnceAndLengthensThePause) {
  auto* skills = Step<SkillTutorial>("Skill", ButtonActive::ALL, controls->btnSkill1.get());
  StartTutorial();
  EXPECT_FALSE(mask->gameObject().activeSelf()) << "three buttons: the lesson highlights none";
  // Repeating one skill raises the shown count to 3 but leaves the other two skills unused, so the
  // lesson stays open.
  for (int i = 0; i < 3; ++i) player->OnSkill1Success.Invoke();
  EXPECT_EQ(counter->text(), "3");
  EXPECT_FALSE(skills->isDone);
  // StartTutorial set this pause to 0.5; it has changed before the lesson is even done.
  EXPECT_FLOAT_EQ(tutorial->stepInterval, SkillTutorial::kStepIntervalAfterSkill);
  player->OnSkill2Success.Invoke();
  player->OnSkill3Success.Invoke();
  EXPECT_TRUE(skills->isDone);
}

TEST_F(TutorialTest, DoneClearsItselfUnlessTheCounterChangedMeanwhile) {
  auto* step = Step<TextStep>("Welcome", ButtonActive::NONE);
  StartTutorial();
  // "Welcome text" has 12 characters: two show at once and ten follow at 0.05 s each, so two
  // seconds is ample.
  Seconds(2.0f);  // the text is typed
  step->SetDoneCounter();
  Seconds(TutorialStep::kDoneCounterTime - 0.1f);
  EXPECT_EQ(counter->text(), TutorialStep::kDoneText);
  Seconds(0.2f);
  EXPECT_EQ(counter->text(), "");

  step->SetDoneCounter();
  // Written straight to the label, so the clear still due must leave a text other than its own
  // alone.
  counter->SetText("7");
  Seconds(TutorialStep::kDoneCounterTime + 0.1f);
  EXPECT_EQ(counter->text(), "7");
}

TEST_F(TutorialTest, TheTypewriterOpensWithAtMostTwoCharactersAndGainsOneAnInterval) {
  struct Case {
    const char* text;
    const char* first;  // shown at once
    int waits;          // intervals until the continue line shows
  };
  // "Tap\nit" has six characters, the newline included: two show at once, four take an interval
  // each, and one more interval brings the continue line, hence 5. Texts of up to two characters
  // need only that last interval.
  for (const Case& c : {Case{"", "", 1}, Case{"A", "A", 1}, Case{"Go", "Go", 1}, Case{"Tap\nit", "Ta", 5}}) {
    SCOPED_TRACE(c.text);
    dialog->Show(c.text, "next");
    EXPECT_EQ(text->text(), c.first);
    EXPECT_FALSE(continueText->gameObject().activeSelf());
    EXPECT_FALSE(counter->gameObject().activeSelf());
    // Each wait is an interval rounded up to whole frames.
    const float frame = 1.0f / 60.0f;
    // Stops 1.5 frames before the earliest possible end: for five waits, 0.25 - 0.025 = 0.225 s.
    Seconds(kInterval * static_cast<float>(c.waits) - 1.5f * frame);
    EXPECT_FALSE(continueText->gameObject().activeSelf()) << "still typing";
    // Each wait may run up to a frame over, so this allows one frame per wait and ends one frame
    // beyond that: about 0.35 s in all for five waits.
    Seconds(static_cast<float>(c.waits) * frame + 2.5f * frame);
    EXPECT_EQ(text->text(), c.text);
    EXPECT_TRUE(continueText->gameObject().activeSelf());
    EXPECT_EQ(continueText->text(), "next");
    EXPECT_TRUE(counter->gameObject().activeSelf());
  }
}

TEST_F(TutorialTest, ASecondTextReplacesTheOneStillBeingTyped) {
  dialog->Show("A long first instruction", "first");
  // The 24-character text needs over a second, so it is still being typed after 0.15 s.
  Seconds(kInterval * 3);
  dialog->Show("Next", "second");
  EXPECT_EQ(text->text(), "Ne");
  // Looks after every single frame, since a leftover typewriter's text could be overwritten by the
  // new one before a later look.
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    ASSERT_EQ(text->text().rfind("A ", 0), std::string::npos) << "the first typewriter is still writing";
  }
  EXPECT_EQ(text->text(), "Next");
  EXPECT_EQ(continueText->text(), "second");
  EXPECT_FALSE(dialog->IsTyping());
}

TEST_F(TutorialTest, TheTypingSoundPlaysWhileTypingAndOnlyUnderTheSoundSwitch) {
  GameSettingConfig setting;
  setting.isSoundOn = true;
  auto* sound = dialog->gameObject().AddComponent<engine::AudioSource>();
  dialog->audioSource = sound;
  dialog->gameSetting = &setting;
  dialog->Show("Hello", "");
  EXPECT_TRUE(sound->enabled());
  Seconds(1.0f);
  EXPECT_FALSE(sound->enabled()) << "quiet once the text is out";

  setting.isSoundOn = false;  // switched off in the settings meanwhile
  // The dialog keeps the same settings object, so Show has to read the switch anew for each text.
  dialog->Show("Hello", "");
  EXPECT_FALSE(sound->enabled());
}

}  // namespace
}  // namespace tempest::game::testing
