#pragma once
// GhostingSprite: one ghost of a fighter's trail — a still copy of the frame the fighter showed,
// left where the fighter stood and faded out over its lifetime on the game-time clock.
#include <glm/glm.hpp>

#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"
#include "engine/render/color.h"

namespace tempest::engine {
class Material;
class SpriteRenderer;
class Transform;
struct Sprite;
}  // namespace tempest::engine

namespace tempest::game {

class GhostingSprite : public engine::ComponentOf<GhostingSprite> {
 public:
  static constexpr const char* kTypeName = "GhostingSprite";
  /// Resource path of the material every ghost copies.
  static constexpr const char* GhostMaterialPath = "Art/Materials/GhostMaterial";

  /// Shows a tinted ghost: `sprite` drawn through the ghost shader in `desiredColor` at the
  /// referenced transform's position (plus `offset`) for `dissapearTimer` seconds, then hidden.
  /// `startingAlpha` is not used by the tinted form.
  void Init(float dissapearTimer, float startingAlpha, const engine::Sprite* sprite, int sortingId, int sortingOrder,
            const engine::Transform& referencedTransform, glm::vec3 offset, engine::Color desiredColor);
  /// Shows an untinted ghost that fades from `startingAlpha` to clear over `dissapearTimer`.
  void Init(float dissapearTimer, float startingAlpha, const engine::Sprite* sprite, int sortingId, int sortingOrder,
            const engine::Transform& referencedTransform, glm::vec3 offset);

  /// True once the ghost has finished a fade; it stays true.
  bool CanBeReused() const { return _canBeReused; }
  /// True while the ghost shows.
  bool isShowing() const { return _hasBeenInitiated; }
  /// Seconds the current showing lasts.
  float lifetime() const { return _dissapearTimer; }

  /// This ghost's own copy of the ghost material, made on first use.
  engine::Material& GhostMaterial();
  /// The ghost's sprite renderer, added on first use.
  engine::SpriteRenderer& Renderer();

  /// Keeps the ghost where the fighter was, upright and unscaled, although it rides on the fighter.
  void Update() override;

 private:
  void Show(float dissapearTimer, const engine::Sprite* sprite, int sortingId, int sortingOrder,
            const engine::Transform& referencedTransform, glm::vec3 offset, bool useTint, float turnY);
  engine::Routine StartDissapearing(bool changeColor);
  void Place();

  engine::Material* _material = nullptr;  // the renderer's own material
  float _dissapearTimer = 0.0f;
  engine::Ref<engine::SpriteRenderer> _renderer;
  float _startingAlpha = 0.0f;
  glm::vec3 _offset{0.0f};
  glm::vec3 _originalPosition{0.0f};
  bool _hasBeenInitiated = false;
  bool _canBeReused = false;
  engine::RoutineId _startDissapearing = 0;
  bool _useTint = false;
  engine::Color _desiredColor;
};

}  // namespace tempest::game
