/*
 * Turns raw ray hits into a list of distinct opponents. Along casts the ray into hits_ and hands
 * that to Among, which refills found_. Both return a reference to found_, so a result holds until
 * the next call on the same object.
 */
#include "game/skills/ray_targets.h"

#include <algorithm>

#include "game/fighter/player_controller.h"

namespace tempest::game {

// Room for a crowded ray from the start, so no cast allocates mid-fight.
RayTargets::RayTargets() {
  constexpr std::size_t kRoom = 16;
  hits_.reserve(kRoom);
  found_.reserve(kRoom);
}

const std::vector<PlayerController*>& RayTargets::Among(const PlayerController& caster,
                                                         const std::vector<engine::RaycastHit2D>& hits) {
  found_.clear();
  // Hits that are no opponent come back null and are skipped; hits on fighters A, B, A leave A, B.
  for (const engine::RaycastHit2D& hit : hits)
    if (PlayerController* enemy = caster.OpponentOf(hit); enemy && std::ranges::find(found_, enemy) == found_.end())
      found_.push_back(enemy);
  return found_;
}

const std::vector<PlayerController*>& RayTargets::Along(const PlayerController& caster, glm::vec2 origin,
                                                         glm::vec2 direction, float length) {
  engine::Physics2D::RaycastAll(origin, direction, length, engine::Physics2D::AllLayers, hits_);
  return Among(caster, hits_);
}

}  // namespace tempest::game
