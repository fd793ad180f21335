#pragma once
// InputController: binds the on-screen buttons to the player's fighter; for now the switch
// that allows control once the fight starts.
#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"

namespace tempest::game {

class PlayerController;

class InputController : public engine::ComponentOf<InputController> {
 public:
  static constexpr const char* kTypeName = "InputController";

  /// The fight scene's controller, set on wake.
  inline static engine::Ref<InputController> instance;

  /// The fighter the buttons drive.
  engine::Ref<PlayerController> player;
  /// Control allowed; false until the fight starts.
  bool hasStart = false;

  /// The buttons drive `newPlayer` from now on.
  void SetPlayer(PlayerController* newPlayer);

  /// Allows the player's control from now on.
  void StartAllowControl() { hasStart = true; }

  void Awake() override { instance = this; }
  void VisitFields(engine::FieldVisitor& v) override { v.Field("hasStart", hasStart); }
};

}  // namespace tempest::game
