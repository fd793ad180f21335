#pragma once
// GhostingContainer: a fighter's ghost trail. While it runs it leaves a copy of the fighter's
// current frame every spawn interval, up to a trail length, reusing the oldest ghost in a ring;
// ghosts are made on demand under a holder on the fighter and end with it.
#include <vector>

#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"
#include "engine/render/color.h"

namespace tempest::engine {
class SpriteRenderer;
}

namespace tempest::game {

class GhostingSprite;

class GhostingContainer : public engine::ComponentOf<GhostingContainer> {
 public:
  static constexpr const char* kTypeName = "GhostingContainer";

  /// The trail's ghosts are tinted (set by Init).
  bool useTint = false;

  /// Starts a tinted trail of up to `maxNumberOfGhosts` copies of `refSpriteRenderer`'s frame,
  /// one every `spawnRate` seconds. A length below 1 stops the trail. Each ghost lives 0.95 of
  /// the trail's span (`effectDuration` is not used), at least one tick.
  void Init(int maxNumberOfGhosts, float spawnRate, engine::SpriteRenderer* refSpriteRenderer, float effectDuration,
            engine::Color desiredColor);
  /// The same trail untinted: ghosts fade out from _desiredAlpha.
  void Init(int maxNumberOfGhosts, float spawnRate, engine::SpriteRenderer* refSpriteRenderer, float effectDuration);
  /// Stops making ghosts; those shown finish their fade.
  void StopEffect() { _hasStarted = false; }
  bool hasStarted() const { return _hasStarted; }

  /// A spare ghost that has finished a fade, taken out of the spare list, else a new one.
  GhostingSprite* Get();
  /// A new hidden ghost under the holder.
  GhostingSprite* BuildNewGhostingSprite();
  /// The object the ghosts hang under ("GhostspriteParent"), made on first use.
  engine::GameObject& GhostSpritesParent();

  /// The spawn step.
  void Update() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void Begin(int maxNumberOfGhosts, float spawnRate, engine::SpriteRenderer* refSpriteRenderer, bool tint);
  void Show(GhostingSprite& ghost);

  std::vector<engine::Ref<GhostingSprite>> _inactiveGhostingSpritesPool;
  float _spawnRate = 0.0f;
  double _nextSpawnTime = 0.0;
  int _trailLength = 1;
  int _sortingLayer = 0;
  float _desiredAlpha = 0.8f;  // starting opacity of untinted ghosts (content)
  // Ghosts in use, oldest first; the ring turns by moving the front to the back.
  std::vector<engine::Ref<GhostingSprite>> _ghostingSpritesQueue;
  bool _hasStarted = false;
  float _effectDuration = 1.0f;
  engine::Ref<engine::SpriteRenderer> _refSpriteRenderer;
  engine::Color _desiredColor;
  engine::Ref<engine::GameObject> _ghostSpritesParent;
};

}  // namespace tempest::game
