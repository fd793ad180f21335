/*
 * Shows a still sprite at a recorded place and hides it when its lifetime is over. Both Init forms
 * set up the colour and then go through Show, which stores the pose, activates the object and
 * starts the fade routine. While that routine runs, Update holds the pose; the routine's end
 * clears _hasBeenInitiated, which stops Update from placing the ghost until the next Show.
 */
#include "game/effects/ghosting_sprite.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"

namespace tempest::game {

void GhostingSprite::Init(float dissapearTimer, float, const engine::Sprite* sprite, int sortingId, int sortingOrder,
                          const engine::Transform& referencedTransform, glm::vec3 offset, engine::Color desiredColor) {
  _desiredColor = {desiredColor.r, desiredColor.g, desiredColor.b, _startingAlpha};
  GhostMaterial().SetColor("_Color", _desiredColor);
  // The fade routine sets the material's _Color to white for a tinted ghost, so the tint that
  // lasts through the showing is this renderer colour.
  Renderer().color = desiredColor;
  Show(dissapearTimer, sprite, sortingId, sortingOrder, referencedTransform, offset, true, 0.0f);
}

void GhostingSprite::Init(float dissapearTimer, float startingAlpha, const engine::Sprite* sprite, int sortingId,
                          int sortingOrder, const engine::Transform& referencedTransform, glm::vec3 offset) {
  _startingAlpha = startingAlpha;
  engine::SpriteRenderer& r = Renderer();
  // Only the alpha changes; red, green and blue stay as the renderer had them, and the fade
  // routine carries them into the material.
  r.color.a = startingAlpha;
  Show(dissapearTimer, sprite, sortingId, sortingOrder, referencedTransform, offset, false, 180.0f);
}

// The lifetime and the renderer's colour must be in place before the routine starts, since it
// divides by the one and copies the other.
void GhostingSprite::Show(float dissapearTimer, const engine::Sprite* sprite, int sortingId, int sortingOrder,
                          const engine::Transform& referencedTransform, glm::vec3 offset, bool useTint, float turnY) {
  // At least one tick: a zero lifetime would divide the fade by nothing.
  _dissapearTimer = std::max(dissapearTimer, world()->time().fixedDeltaTime);
  engine::SpriteRenderer& r = Renderer();
  r.SetSortingLayerID(sortingId);
  r.sortingOrder = sortingOrder;
  r.sprite = sprite;
  _offset = offset;
  // The position is copied, not the transform, so the ghost stays behind when the fighter moves
  // on.
  _originalPosition = referencedTransform.position();
  Place();
  transform().SetLocalEulerAngles({0.0f, turnY, 0.0f});  // the untinted ghost is turned until its first frame
  _hasBeenInitiated = true;
  gameObject().SetActive(true);
  _useTint = useTint;
  // A ghost shown again while it still fades drops the old fade, which would hide it early.
  StopRoutine(_startDissapearing);
  _startDissapearing = StartRoutine(StartDissapearing(useTint));
}

void GhostingSprite::Place() {
  transform().SetPosition(_originalPosition + _offset);
  transform().SetLocalScale(glm::vec3(1.0f));
}

void GhostingSprite::Update() {
  if (!_hasBeenInitiated) return;
  Place();
  transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

engine::Routine GhostingSprite::StartDissapearing(bool changeColor) {
  const engine::GameTime& time = world()->time();
  const double start = time.time;
  engine::Color c = Renderer().color;
  engine::Material& m = GhostMaterial();
  // The shader is chosen at every showing because the same ghost may be tinted once and untinted
  // the next time.
  if (changeColor) {
    m.SetShader("Spine/SkeletonGhost");
    m.SetFloat("_TextureFade", 0.25f);
  } else {
    m.SetShader("Sprites/Default");
  }
  for (bool finished = false;;) {
    // The end is noticed in one frame and acted on in the next, so the last colour set below gets
    // its frame before the object is hidden.
    if (finished) {
      _canBeReused = true;
      _hasBeenInitiated = false;
      gameObject().SetActive(false);
      co_return;
    }
    // The subtraction is done in double and only the small quotient is narrowed, which keeps the
    // fade smooth late in a long session.
    const float t = static_cast<float>((time.time - start) / _dissapearTimer);
    finished = t >= 1.0f;
    if (changeColor) {
      m.SetColor("_Color", engine::Color::white());
    } else {
      // With a starting alpha of 0.8 and a lifetime of 0.5 s, 0.2 s in gives t = 0.4 and an alpha
      // of 0.48.
      c.a = finished ? 0.0f : _startingAlpha * (1.0f - std::clamp(t, 0.0f, 1.0f));
      m.SetColor("_Color", c);
    }
    co_await engine::NextFrame{};
  }
}

engine::Material& GhostingSprite::GhostMaterial() {
  if (!_material) {
    engine::SpriteRenderer& r = Renderer();
    const auto resource = engine::Material::Find(GhostMaterialPath);
    // When the material resource is not found, a plain material on the ghost shader takes its
    // place.
    r.SetMaterial(resource ? *resource : engine::Material(engine::Shader::Find("Spine/SkeletonGhost")));
    _material = &r.material();
  }
  return *_material;
}

engine::SpriteRenderer& GhostingSprite::Renderer() {
  if (!_renderer) {
    _renderer = GetComponent<engine::SpriteRenderer>();
    // A renderer already on the object is used before a new one is added.
    if (!_renderer) _renderer = gameObject().AddComponent<engine::SpriteRenderer>();
  }
  return *_renderer;
}

}  // namespace tempest::game
