#include <gtest/gtest.h>

#include "game/controls/double_clickable_button.h"
#include "game/controls/skill_control_group.h"
#include "tests/game/controls/controls_fixture.h"

namespace tempest::game::testing {
namespace {

using ControlParts = ControlsTest;

TEST_F(ControlParts, SkillSlotsDriveTheOverlaysTheButtonsRead) {
  InputController* pad = BuildPad();
  auto group = std::make_unique<engine::GameObject>("Skills");
  auto* g = group->AddComponent<SkillControlGroup>();
  g->overlayBtn = {pad->btnSkill1Fill, pad->btnSkill2Fill, pad->btnSkill3Fill};
  world.Adopt(std::move(group));
  EXPECT_EQ(SkillControlGroup::instance.get(), g);
  PlayerController* p = BindPlayer();
  pad->StartAllowControl();
  Seconds(5.0f);  // half of the fixture's 10 s cooldown
  EXPECT_NEAR(pad->btnSkill1Fill->fillAmount, 0.5f, 0.02f);
  Seconds(5.1f);
  EXPECT_FLOAT_EQ(pad->btnSkill1Fill->fillAmount, 0.0f);
  Tap(pad->btnSkill1);
  EXPECT_EQ(p->currentState, State::SKILL);
  EXPECT_FLOAT_EQ(pad->btnSkill1Fill->fillAmount, 1.0f);  // covered at once by the cast
  EXPECT_NE(pad->btnSkill1Fill->color, pad->errorColor);   // it was ready when tapped

  g->UseSkill(2);
  EXPECT_FLOAT_EQ(pad->btnSkill3Fill->fillAmount, 1.0f);
  g->UpdateSkillBtnStatus(3, 0.5f);  // no fourth button: a log line, nothing else
  EXPECT_TRUE(engine::LogRing::Contains("no skill button 3"));
}

TEST_F(ControlParts, DoubleClickIsTwoPressesWithinTheIntervalOfRealTime) {
  auto o = std::make_unique<engine::GameObject>("Double");
  auto* b = o->AddComponent<DoubleClickableButton>();
  world.Adopt(std::move(o));
  b->doubleClickInterval = 0.3f;
  int doubles = 0;
  b->onDoubleClick.Add([&] { ++doubles; });
  world.time().timeScale = 0.0f;  // real time: a frozen game still double-clicks
  auto pressAt = [&](float t) {
    while (world.time().unscaledTime + 1e-4 < t) Frames(1);
    b->OnPointerDown({});
  };
  pressAt(1.0f);
  EXPECT_EQ(doubles, 0);
  pressAt(1.2f);
  EXPECT_EQ(doubles, 1);
  pressAt(1.25f);  // still inside the first press's window
  EXPECT_EQ(doubles, 2);
  pressAt(2.0f);
  pressAt(2.5f);  // too late: a new window
  EXPECT_EQ(doubles, 2);
  EXPECT_NEAR(b->lastTimeClick, 2.5f, 0.02f);
}

}  // namespace
}  // namespace tempest::game::testing
