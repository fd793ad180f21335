/*
 * Loads a touch pad from JSON and checks that the controller and the skill group hold the buttons
 * their paths name. It then calls the event trigger handlers directly, so no pointer position or
 * hit test is involved, and watches two results: the tap count and the colour of the skill
 * overlay. The pad is in tutorial mode at the attack step, which is why the attack press counts
 * and the skill click does not.
 */
#include <gtest/gtest.h>

#include "engine/content/asset_cache.h"
#include "engine/content/content_registry.h"
#include "engine/content/scene_loader.h"
#include "engine/core/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_content.h"
#include "game/controls/controls_types.h"
#include "game/controls/double_clickable_button.h"
#include "game/controls/input_controller.h"
#include "game/controls/skill_control_group.h"
#include "game/data/data_registration.h"
#include "game/data/game_mode_config.h"
#include "tests/engine/content/temp_content.h"

namespace tempest::game::testing {
namespace {

// A cut-down touch pad as the fight scene writes it: buttons referenced by path, the skill
// overlay shared by the controller and the skill group.
constexpr const char* kPadScene = R"({"type": "Scene", "objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "TouchPad",
     "components": [
       {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       {"type": "InputController", "gameModeConfig": "data/mode.json",
        "btnAtk": "Canvas/TouchPad/btnAtk", "btnSkill1": "Canvas/TouchPad/btnSkill1",
        "btnSkill1Fill": "Canvas/TouchPad/btnSkill1/Cooldown", "numErrorShow": 2, "errorDelay": 0.05,
        "errorColor": [1, 0, 0, 0.8], "currButtonActive": "ATTACK"},
       {"type": "SkillControlGroup", "overlayBtn": ["Canvas/TouchPad/btnSkill1/Cooldown"]}],
     "children": [
       {"name": "btnAtk", "components": [
         {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "anchoredPosition": [-220, 220],
          "sizeDelta": [240, 240]},
         {"type": "Image", "sprite": "ui/button_round"}, {"type": "Button"}, {"type": "EventTrigger"},
         {"type": "DoubleClickableButton", "doubleClickInterval": 0.4}]},
       {"name": "btnSkill1", "components": [
         {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "anchoredPosition": [-653, 470],
          "sizeDelta": [150, 150]},
         {"type": "Image", "sprite": "ui/button_round"}, {"type": "Button"}, {"type": "EventTrigger"}],
        "children": [{"name": "Cooldown", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"type": "Image", "fillMethod": "Radial360", "fillOrigin": 2, "fillAmount": 0, "color": [0, 0, 0, 0.6]}]}]}
     ]}]}]})";

TEST(ControlsContent, APadFromContentBindsItsButtons) {
  engine::LogRing::SetEcho(false);
  engine::ContentRegistry registry;
  engine::RegisterUiContent(registry);
  RegisterDataTypes(registry);
  registry.RegisterAsset<GameModeConfig>();  // the match registers it for the whole game
  RegisterControlsTypes(registry);
  engine::content_test::TempContent files;
  // The mode lives in its own file, which the pad scene refers to by this path, so both names must
  // stay the same.
  files.Write("data/mode.json", R"({"type": "GameModeConfig", "gameMode": "TUTORIAL"})");
  files.Write("scenes/pad.json", kPadScene);
  engine::AssetCache cache(files.root(), registry);
  engine::World world;
  for (auto& root : engine::ReadSceneRoots(cache, "scenes/pad.json")) world.Adopt(std::move(root));
  // Stops here on any loading error, because the checks below follow pointers that a failed load
  // could leave null.
  ASSERT_TRUE(cache.errors().empty()) << cache.errors().front().ToString();

  // No frame has run yet, so the controller must have set its instance by the time Adopt returns.
  InputController* pad = InputController::instance.get();
  ASSERT_NE(pad, nullptr);
  ASSERT_NE(pad->btnAtk.get(), nullptr);
  ASSERT_NE(pad->btnSkill1Fill.get(), nullptr);
  // The controller and the group must share one overlay image: the group's fill update below is
  // what the controller's click then has to see.
  EXPECT_EQ(SkillControlGroup::instance->overlayBtn.at(0).get(), pad->btnSkill1Fill.get());
  EXPECT_EQ(pad->currButtonActive, ButtonActive::ATTACK);
  EXPECT_FLOAT_EQ(pad->btnAtk->GetComponent<DoubleClickableButton>()->doubleClickInterval, 0.4f);
  // Captured by reference, so the count carries over from the attack press to the skill click, and
  // a second count of 1 means nothing was added.
  int taps = 0;
  pad->OnTapSuccess.Add([&] { ++taps; });
  pad->SetPlayer(nullptr);  // the tutorial's taps count even before a fighter is bound

  auto* atk = pad->btnAtk->GetComponent<engine::EventTrigger>();
  auto* skill = pad->btnSkill1->GetComponent<engine::EventTrigger>();
  atk->OnPointerDown({});
  EXPECT_EQ(taps, 1);
  // Index 0 is the overlay of btnSkill1. Its content starts at fill 0, so the half fill is what
  // makes the skill not ready for the click that follows.
  SkillControlGroup::instance->UpdateSkillBtnStatus(0, 0.5f);
  skill->OnPointerClick({});
  EXPECT_EQ(taps, 1);  // the attack step keeps skills shut
  EXPECT_EQ(pad->btnSkill1Fill->color, pad->errorColor);  // but a not-ready skill still flashes
  // Twelve frames at 60 a second are 0.2 s, four times the errorDelay of 0.05 s. With numErrorShow
  // at 2, the flashing must be over by then and the normal colour back. Raising either value in
  // the JSON may need more frames here.
  engine::HeadlessRunner(world).Run(12);
  EXPECT_EQ(pad->btnSkill1Fill->color, pad->fillSkillBtnColor);
}

}  // namespace
}  // namespace tempest::game::testing
