#pragma once
// OrmundBigbangBall: a death ball that also bursts on contact: with an explosion state it goes
// off against an enemy fighter or clashes with the other side's skill, otherwise it strikes the
// fighter it touches and, with an explosion effect, bursts right there and is gone.
#include "game/skills/zorvath_death_ball.h"

namespace tempest::game {

class OrmundBigbangBall : public engine::ComponentOf<OrmundBigbangBall, ZorvathDeathBall> {
 public:
  static constexpr const char* kTypeName = "OrmundBigbangBall";

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace tempest::game
