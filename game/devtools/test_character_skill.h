#pragma once
// TestCharacterSkill: in a debug build, S, D and F fire skill slots 1, 2 and 3 of the fighter
// on the same object, whoever drives it.
#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"

namespace tempest::game {

class PlayerController;

class TestCharacterSkill : public engine::ComponentOf<TestCharacterSkill> {
 public:
  static constexpr const char* kTypeName = "TestCharacterSkill";

  /// The fighter on the same object, taken on the first frame.
  engine::Ref<PlayerController> playerController;

  void Start() override;
  void Update() override;
};

}  // namespace tempest::game
