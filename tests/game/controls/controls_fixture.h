#pragma once
// The fight screen's touch pad over the fighter tests' world: a canvas with the attack, jump,
// charge, defend, teleport, dash and three skill buttons (each an Image, a Button and an
// EventTrigger), their cooldown overlays and the stamina bar, wired to an InputController as
// the fight scene wires them. Buttons are pressed through their triggers, or with real
// pointers through the UI system.
#include <string>

#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_system.h"
#include "game/controls/input_controller.h"
#include "tests/game/fighter/fight_fixture.h"

namespace tempest::game::testing {

class ControlsTest : public FightTest {
 protected:
  ControlsTest() {
    engine::Screen::SetSize(1280, 720);
    world.AddSystem<engine::UiSystem>(world);
    auto match = std::make_unique<engine::GameObject>("Match");
    arena = match->AddComponent<TestArena>();
    arena->minPointX = -8.0f;
    arena->maxPointX = 8.0f;
    world.Adopt(std::move(match));
    UseArena(*arena, nullptr);  // the pad drives the fighter it binds
  }

  // The touch pad; its controller wakes with the mode given (before wake, as content sets it).
  InputController* BuildPad(GameMode mode = GameMode::SOLO) {
    modeConfig.gameMode = mode;
    arena->mode = mode;
    engine::GameObject* canvas = engine::ui::CreateCanvas(world, "Canvas");
    auto pad = std::make_unique<engine::GameObject>("TouchPad");
    auto* rect = pad->AddComponent<engine::RectTransform>();
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->sizeDelta = {0.0f, 0.0f};
    auto* c = pad->AddComponent<InputController>();
    c->gameModeConfig = &modeConfig;
    controls = c;
    world.Adopt(std::move(pad), canvas);
    engine::GameObject& root = controls->gameObject();
    c->btnAtk = Button(root, "btnAtk", {-200, 200});
    c->btnJump = Button(root, "btnJump", {-450, 200});
    c->btnCharge = Button(root, "btnCharge", {-700, 200});
    c->btnDefend = Button(root, "btnDefend", {-200, 450});
    c->btnTeleport = Button(root, "btnTeleport", {-450, 450});
    c->dashAtkButton = Button(root, "btnDash", {-700, 450});
    c->btnSkill1 = Button(root, "btnSkill1", {-200, 700});
    c->btnSkill2 = Button(root, "btnSkill2", {-450, 700});
    c->btnSkill3 = Button(root, "btnSkill3", {-700, 700});
    c->btnSkill1Fill = engine::ui::CreateCooldownOverlay(*c->btnSkill1, c->fillSkillBtnColor);
    c->btnSkill2Fill = engine::ui::CreateCooldownOverlay(*c->btnSkill2, c->fillSkillBtnColor);
    c->btnSkill3Fill = engine::ui::CreateCooldownOverlay(*c->btnSkill3, c->fillSkillBtnColor);
    for (auto* fill : {c->btnSkill1Fill.get(), c->btnSkill2Fill.get(), c->btnSkill3Fill.get()}) fill->fillAmount = 0.0f;
    c->staminaFill = engine::ui::CreateImage(root, "Stamina", {0, 1}, {300, -80}, {400, 40},
                                             c->normalStaminaSprite.name);
    return c;
  }

  engine::Button* Button(engine::GameObject& parent, const std::string& name, glm::vec2 fromBottomRight) {
    return engine::ui::CreateButton(parent, name, {1, 0}, fromBottomRight, {200, 200}, "ui/button_round");
  }

  // The fighter the pad drives, settled on the ground with stamina to spare.
  PlayerController* BindPlayer() {
    PlayerController* p = AddPlayer();
    Settle();
    controls->SetPlayer(p);
    p->stamina->value = 8.0f;
    return p;
  }

  static void Fire(engine::Button* b, engine::PointerEventType type) {
    engine::PointerEventData e;
    auto* t = b->GetComponent<engine::EventTrigger>();
    if (type == engine::PointerEventType::PointerDown) t->OnPointerDown(e);
    if (type == engine::PointerEventType::PointerUp) t->OnPointerUp(e);
    if (type == engine::PointerEventType::PointerClick) t->OnPointerClick(e);
  }
  static void Down(const engine::Ref<engine::Button>& b) { Fire(b.get(), engine::PointerEventType::PointerDown); }
  static void Up(const engine::Ref<engine::Button>& b) { Fire(b.get(), engine::PointerEventType::PointerUp); }
  // A whole tap: down, up, click.
  static void Tap(const engine::Ref<engine::Button>& b) {
    Down(b);
    Up(b);
    Fire(b.get(), engine::PointerEventType::PointerClick);
  }

  // Counts OnTapSuccess into `taps`.
  void CountTaps() {
    controls->OnTapSuccess.Add([this] { ++taps; });
  }

  TestArena* arena = nullptr;
  InputController* controls = nullptr;
  int taps = 0;
};

}  // namespace tempest::game::testing
