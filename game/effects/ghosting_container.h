#pragma once
// GhostingContainer: the fighter's ghost trail; for now it keeps whether the trail runs and
// with which settings.
#include "engine/content/field_visitor.h"
#include "engine/render/color.h"
#include "engine/core/ref.h"

namespace tempest::engine {
class SpriteRenderer;
}

namespace tempest::game {

class GhostingContainer : public engine::ComponentOf<GhostingContainer> {
 public:
  static constexpr const char* kTypeName = "GhostingContainer";

  /// Starts a tinted trail of up to `maxNumberOfGhosts` copies of `refSpriteRenderer`'s sprite.
  void Init(int maxNumberOfGhosts, float spawnRate, engine::SpriteRenderer* refSpriteRenderer,
            float effectDuration, engine::Color desiredColor);
  /// Stops making ghosts; those shown finish their fade.
  void StopEffect() { _hasStarted = false; }
  bool hasStarted() const { return _hasStarted; }
  int maxNumberOfGhosts() const { return maxNumberOfGhosts_; }

 private:
  bool _hasStarted = false;
  int maxNumberOfGhosts_ = 0;
  float spawnRate_ = 0.0f;
  float effectDuration_ = 0.0f;
  engine::Color color_;
};

}  // namespace tempest::game
