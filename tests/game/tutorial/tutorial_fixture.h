#pragma once
// The tutorial scene cut down to what its lessons touch: the touch pad and two fighters of the
// controls' fixture, the dialog with its three labels, the highlight, the stick and the energy
// bar on the canvas, and a controller whose steps the test lists. Scenes are registered by
// name so a tap that leaves the tutorial can be seen.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "game/data/scene_name.h"
#include "game/tutorial/action_tutorial_steps.h"
#include "game/tutorial/hold_tutorial_steps.h"
#include "game/tutorial/text_dialog.h"
#include "game/tutorial/tutorial_controller.h"
#include "tests/game/controls/controls_fixture.h"

namespace tempest::game::testing {

class TutorialTest : public ControlsTest {
 public:  // the lesson tables make their steps through Step
  static constexpr float kInterval = 0.05f;  // seconds per typed character

  TutorialTest() {
    for (const char* name : {SceneName::menuScene, SceneName::TutorialScene})
      world.scenes().RegisterScene(name, [](engine::World&, engine::Scene&) {});
    world.scenes().SetBuildList({SceneName::menuScene, SceneName::TutorialScene});
    BuildPad(GameMode::TUTORIAL);
    player = AddPlayer(-1.0f);
    enemy = AddEnemy(1.0f);
    engine::GameObject& canvas = *controls->gameObject().parent();
    stick = engine::ui::CreateJoystick(canvas, "Stick", {0, 0}, {200, 200}, 300);
    energyBar = &engine::ui::CreatePanel(canvas, "EnergyBar", {0, 1}, {300, -100}, {400, 40})->gameObject();
    mask = engine::ui::CreatePanel(canvas, "Mask", {0.5f, 0.5f}, {0, 0}, {10, 10});
    engine::Image* panel = engine::ui::CreateImage(canvas, "Dialog", {0.5f, 1}, {0, -300}, {1000, 300});
    text = engine::ui::CreateText(panel->gameObject(), "Text", {0.5f, 0.5f}, {0, 20}, {900, 200}, "");
    continueText = engine::ui::CreateText(panel->gameObject(), "Continue", {0.5f, 0}, {0, 30}, {900, 50}, "");
    counter = engine::ui::CreateText(panel->gameObject(), "Counter", {1, 0.5f}, {-80, 0}, {150, 100}, "");
    dialog = panel->gameObject().AddComponent<TextDialog>();
    dialog->textUI = text;
    dialog->continueTextUI = continueText;
    dialog->counterTextUI = counter;
    dialog->interval = kInterval;
  }

  // A step of type T on its own object under the tutorial, counting on the dialog's counter.
  template <class T>
  T* Step(const std::string& name, ButtonActive gate, engine::Button* target = nullptr) {
    if (!root_) root_ = std::make_unique<engine::GameObject>("Tutorial");
    auto object = std::make_unique<engine::GameObject>(name);
    T* step = object->AddComponent<T>();
    step->stepName = name;
    step->buttonActive = gate;
    step->counterTxt = counter;
    step->info = name + " text";
    step->continueText = "Tap to go on";
    if (target) {
      step->targetButonTransform = target->GetComponent<engine::RectTransform>();
      step->maskSize = {260.0f, 250.0f};
    }
    root_->AddChild(std::move(object));
    steps_.push_back(step);
    return step;
  }

  // The controller over the steps made so far, awake in the world; `run` plays its opening
  // second so the first step is open.
  TutorialController* StartTutorial(bool run = true) {
    if (!root_) root_ = std::make_unique<engine::GameObject>("Tutorial");
    auto origins = [&](const char* name, float x, float turn) {
      auto o = std::make_unique<engine::GameObject>(name);
      o->transform().SetLocalPosition({x, 0.0f, 0.0f});
      o->transform().SetLocalEulerAngles({0.0f, turn, 0.0f});
      return root_->AddChild(std::move(o));
    };
    engine::GameObject* playerOrigin = origins("PlayerOrigin", -2.0f, 0.0f);
    engine::GameObject* enemyOrigin = origins("EnemyOrigin", 2.0f, 180.0f);
    auto* c = root_->AddComponent<TutorialController>();
    for (TutorialStep* s : steps_) c->listSteps.push_back(s);
    c->playerController = player;
    c->enemyController = enemy;
    c->inputController = controls;
    c->tutorialTxt = dialog;
    c->maskRectTransform = mask;
    c->moveJoyStick = stick;
    c->energyBar = energyBar;
    c->originPlayerTransform = playerOrigin;
    c->originEnemyTransform = enemyOrigin;
    c->stepInterval = 0.5f;
    dialog->tutorialController = c;
    world.Adopt(std::move(root_));
    tutorial = c;
    if (run) Seconds(TutorialController::kStartDelay + 0.05f);
    return c;
  }

  // A tap on the dialog, as the UI system delivers it.
  void TapDialog() { dialog->OnPointerClick({}); }
  // Frames until the open step is `name` (at most five seconds); false when it never opens.
  bool RunUntilStep(const std::string& name) {
    engine::HeadlessRunner(world).RunUntil(
        [&] { return tutorial->currStep && tutorial->currStep->stepName == name; }, 300);
    return tutorial->currStep && tutorial->currStep->stepName == name;
  }
  std::string ActiveScene() {
    const engine::Scene* s = world.scenes().activeScene();
    return s ? s->name() : "";
  }

  PlayerController* player = nullptr;
  PlayerController* enemy = nullptr;
  engine::Joystick* stick = nullptr;
  engine::GameObject* energyBar = nullptr;
  engine::RectTransform* mask = nullptr;
  engine::Text* text = nullptr;
  engine::Text* continueText = nullptr;
  engine::Text* counter = nullptr;
  TextDialog* dialog = nullptr;
  TutorialController* tutorial = nullptr;

 private:
  std::unique_ptr<engine::GameObject> root_;
  std::vector<TutorialStep*> steps_;
};

}  // namespace tempest::game::testing
