#pragma once
// InputController: binds the fight screen's buttons to the player's fighter. Each press or
// release calls one of the fighter's requests, behind the start switch (`hasStart`) and, in the
// tutorial, behind the gate that lets only the current step's buttons act. A skill tapped
// before it is ready flashes its overlay; a dash or teleport without stamina flashes the bar.
// The stick is not read here: the fighter reads it itself.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"
#include "engine/input/key.h"
#include "engine/render/color.h"
#include "engine/ui/pointer_handler.h"
#include "game/controls/button_active.h"
#include "game/data/game_mode_config.h"
#include "game/fighter/fighter_controls.h"
#include "game/support/callback.h"

namespace tempest::engine {
class Button;
class Image;
}  // namespace tempest::engine

namespace tempest::game {

class PlayerController;
class SkillStatus;

class InputController : public engine::ComponentOf<InputController, FighterControls> {
 public:
  static constexpr const char* kTypeName = "InputController";

  /// Its mode decides test mode (control from wake) and the tutorial's gate.
  engine::AssetRef<GameModeConfig> gameModeConfig;
  /// The fighter the buttons drive; handlers read it at each press.
  engine::Ref<PlayerController> player;
  /// Control allowed; false until the fight starts (true from wake in test mode).
  bool hasStart = false;
  /// The scene's controller, set on wake.
  inline static engine::Ref<InputController> instance;

  engine::Ref<engine::Button> btnSkill1;
  engine::Ref<engine::Button> btnSkill2;
  engine::Ref<engine::Button> btnSkill3;
  engine::Ref<engine::Button> btnAtk;
  engine::Ref<engine::Button> btnJump;
  engine::Ref<engine::Button> btnCharge;
  engine::Ref<engine::Button> btnDefend;
  engine::Ref<engine::Button> btnTeleport;
  /// The skill buttons' cooldown overlays (the SkillControlGroup's overlays 0 to 2): a fill
  /// above 0 means the skill is not ready.
  engine::Ref<engine::Image> btnSkill1Fill;
  engine::Ref<engine::Image> btnSkill2Fill;
  engine::Ref<engine::Image> btnSkill3Fill;
  /// The stamina bar whose sprite flashes.
  engine::Ref<engine::Image> staminaFill;
  engine::Color errorColor{0.9f, 0.15f, 0.15f, 0.75f};
  engine::Color fillSkillBtnColor{0.0f, 0.0f, 0.0f, 0.6f};
  engine::SpriteRef normalStaminaSprite{"ui/bar_fill/energy"};
  engine::SpriteRef errorStaminaSprite{"ui/bar_fill/white"};
  engine::Ref<engine::Button> dashAtkButton;
  /// Raised when a tap gets through the tutorial's gate; the tutorial counts them.
  Callback OnTapSuccess;
  /// The tutorial's current gate.
  ButtonActive currButtonActive = ButtonActive::ALL;
  /// Flashes per not-ready tap, and the length of each half of a flash (seconds of game time).
  std::int32_t numErrorShow = 3;
  float errorDelay = 0.1f;

  /// A touch button and the key the controls table pairs it with (the attack button and A).
  struct ButtonKey {
    engine::Ref<engine::Button> InputController::*button;
    engine::Key key;
  };
  static const std::array<ButtonKey, 9> kButtonKeys;

  /// The buttons drive `newPlayer` (the fighter the last call named: the buttons' entries are
  /// bound once and read the fighter at each press), and its skill slots drive the buttons'
  /// cooldown overlays.
  void SetPlayer(PlayerController* newPlayer);
  /// Allows control from now on.
  void StartAllowControl() { hasStart = true; }
  bool ControlAllowed() const override { return hasStart; }
  /// The buttons drive the second fighter of the player's side.
  void SwitchPlayer();

  // Button handlers.
  void StartAttack();
  void FinishAttack();
  void UseSkill(std::int32_t index);
  void Jump();
  void StopMove();
  void Charge();
  void StopCharge();
  void Defend();
  void StopDefend();
  void Teleport();

  void Awake() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void AssignButtonEvent();
  /// Shows `fighter`'s skill cooldowns on the buttons' overlays, and no longer the last one's.
  void WatchSkillSlots(PlayerController& fighter);
  void DashAttack();
  /// Appends an entry of `type` calling `handler` on this controller to the button's trigger.
  void AddEventTriggerListener(engine::Button* button, engine::PointerEventType type,
                               void (*handler)(InputController&));
  /// The skill button's click: the not-ready flash, then the skill.
  void ClickSkill(std::int32_t index);
  /// True outside the tutorial, or when the tutorial's gate is one of `open`.
  bool GatePasses(std::initializer_list<ButtonActive> open) const;
  /// The player's stamina (0 without one).
  float PlayerStamina() const;
  engine::Routine IEShowSkillNotReady(engine::Ref<engine::Image> btnFillImg, engine::Color error,
                                      engine::Color normal);
  engine::Routine IEShowStaminaNotReady();
  // Whether the buttons' entries are bound, and the slots whose cooldowns the overlays show.
  bool buttonsBound_ = false;
  std::vector<std::pair<engine::Ref<SkillStatus>, Callback::Token>> watchedSlots_;
};

}  // namespace tempest::game
