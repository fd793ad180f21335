/*
 * Init stores the trail's settings and raises the flag that StopEffect clears; a second Init
 * replaces the settings and leaves the trail running.
 */
#include "game/effects/ghosting_container.h"

namespace tempest::game {

void GhostingContainer::Init(int maxNumberOfGhosts, float spawnRate, engine::SpriteRenderer*,
                             float effectDuration, engine::Color desiredColor) {
  maxNumberOfGhosts_ = maxNumberOfGhosts;
  spawnRate_ = spawnRate;
  effectDuration_ = effectDuration;
  color_ = desiredColor;
  _hasStarted = true;
}

}  // namespace tempest::game
