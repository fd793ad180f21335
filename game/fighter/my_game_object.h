#pragma once
// MyGameObject: a scene object that can hide, show and remove itself and that puts its first
// sprite and scale back when no camera sees it any more.
#include <glm/glm.hpp>

#include "engine/content/field_visitor.h"

namespace tempest::engine {
struct Sprite;
}

namespace tempest::game {

class MyGameObject : public engine::ComponentOf<MyGameObject> {
 public:
  static constexpr const char* kTypeName = "MyGameObject";

  /// Puts the first sprite back and deactivates the object.
  void Hide();
  /// Activates the object.
  void Show();
  /// Destroys the object.
  void Remove();
  /// (1, 0) when the rotation's y component is 0, else (-1, 0).
  glm::vec2 GetVectorDirection() const;
  /// +1 when the rotation's y component is 0, else -1.
  virtual int GetIntDirection() const;

  void Start() override;
  void OnBecameInvisible() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  const engine::Sprite* startSprite = nullptr;
  float startScaleX = 0.0f;
  float startScaleY = 0.0f;
};

}  // namespace tempest::game
