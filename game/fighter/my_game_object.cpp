/*
 * Start records the sprite and the x and y scale, and Hide and OnBecameInvisible later restore
 * from that record. Hide, Show and Remove are also published as named operations for content to
 * bind.
 */
#include "game/fighter/my_game_object.h"

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace tempest::game {

void MyGameObject::Start() {
  if (auto* sr = GetComponent<engine::SpriteRenderer>()) startSprite = sr->sprite;
  const glm::vec3 s = transform().localScale();
  startScaleX = s.x;
  startScaleY = s.y;
}

void MyGameObject::Hide() {
  // The sprite goes back before deactivation, so the next Show does not start on a leftover
  // animation frame.
  if (auto* sr = GetComponent<engine::SpriteRenderer>()) sr->sprite = startSprite;
  gameObject().SetActive(false);
}

void MyGameObject::Show() { gameObject().SetActive(true); }

void MyGameObject::Remove() {
  if (world()) world()->Destroy(&gameObject());
}

void MyGameObject::OnBecameInvisible() {
  if (auto* sr = GetComponent<engine::SpriteRenderer>()) sr->sprite = startSprite;
  transform().SetLocalScale({startScaleX, startScaleY, 0.0f});
}

// The qualified call skips subclass overrides of GetIntDirection, so this vector follows the plain
// rotation test here.
glm::vec2 MyGameObject::GetVectorDirection() const { return {static_cast<float>(MyGameObject::GetIntDirection()), 0.0f}; }

int MyGameObject::GetIntDirection() const { return transform().rotation().y == 0.0f ? 1 : -1; }

void MyGameObject::VisitFields(engine::FieldVisitor& v) {
  v.Operation<&MyGameObject::Hide>("Hide", this);
  v.Operation<&MyGameObject::Show>("Show", this);
  v.Operation<&MyGameObject::Remove>("Remove", this);
}

}  // namespace tempest::game
