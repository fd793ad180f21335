#pragma once
// IgnoreableTimeScale: keeps an object's animator and particles on real time, so it moves
// while game time is frozen, yet stops with the match when it is paused.
#include <vector>

#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"
#include "game/support/callback.h"

namespace tempest::engine {
class Animator;
class ParticleSystem;
}  // namespace tempest::engine

namespace tempest::game {

class FightArena;

class IgnoreableTimeScale : public engine::ComponentOf<IgnoreableTimeScale> {
 public:
  static constexpr const char* kTypeName = "IgnoreableTimeScale";

  /// The match paused: back to game time, particles frozen.
  void OnGamePause();
  /// The match resumed: real time again, particles playing.
  void OnGameResume();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::vector<engine::Ref<engine::ParticleSystem>> particleSystemsInObject;
  engine::Ref<engine::Animator> animator;
  engine::Ref<FightArena> arena_;  // the scene's fight, whose pause it follows
  Callback::Token pauseToken_ = 0;
  Callback::Token resumeToken_ = 0;
};

}  // namespace tempest::game
