#pragma once
// LabBoxes: the lab's world layer: each fighter's colliders in its side's colour (white while
// off its side's own layer: casting, teleporting, lying down), the rays of the blows just cast with their reach,
// every live skill object's triggers, and the view ray of the dummy's AI (and of any AI that
// drives a fighter), drawn in world units.
#include <array>

#include "engine/core/ref.h"
#include "game/fighter/player_controller.h"

namespace tempest::engine {
class DrawList;
class GameObject;
struct Color;
}  // namespace tempest::engine

namespace tempest::game {

class LabBoxes {
 public:
  /// Ticks a cast blow's ray stays drawn.
  static constexpr int kBlowTicks = 12;

  /// Keeps the blow `fighter` just cast to draw for the next kBlowTicks ticks.
  void AddBlow(const PlayerController& fighter);
  /// One tick older: faded blows go.
  void Step();
  /// Draws everything into `list` (world units) for the fighters of both sides.
  void Draw(engine::DrawList& list, const PlayerController* player, const PlayerController* dummy) const;

 private:
  struct Blow {
    PlayerController::BlowRay ray;
    int ticksLeft = 0;
  };
  static void DrawColliders(engine::DrawList& list, const engine::GameObject& object, engine::Color color);
  static void DrawFighter(engine::DrawList& list, const PlayerController& fighter, engine::Color side, bool dummy);

  std::array<Blow, 8> blows_{};
  std::size_t nextBlow_ = 0;
};

}  // namespace tempest::game
