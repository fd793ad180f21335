#pragma once
// CharacterDataConfig: one fighter's movement and force tuning, copied by the fighter on wake.
#include "engine/content/asset.h"
#include "engine/content/field_visitor.h"

namespace tempest::game {

class CharacterDataConfig : public engine::DataAssetOf<CharacterDataConfig> {
 public:
  static constexpr const char* kTypeName = "CharacterDataConfig";

  float normalMoveSpeed = 0.0f;
  float fastMoveSpeed = 0.0f;
  float jumpForce = 0.0f;
  float shockXForce = 0.0f;  // horizontal push when knocked down
  float shockYForce = 0.0f;  // vertical push when knocked down
  float pushBackForce = 0.0f;
  float lightPushBackForce = 0.0f;

  void VisitFields(engine::FieldVisitor& v) override {
    v.Field("normalMoveSpeed", normalMoveSpeed);
    v.Field("fastMoveSpeed", fastMoveSpeed);
    v.Field("jumpForce", jumpForce);
    v.Field("shockXForce", shockXForce);
    v.Field("shockYForce", shockYForce);
    v.Field("pushBackForce", pushBackForce);
    v.Field("lightPushBackForce", lightPushBackForce);
  }
};

}  // namespace tempest::game
