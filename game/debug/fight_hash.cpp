/*
 * Registers three contributions to the world hash: one per fighter, one per AI and one for the
 * match. The callbacks capture nothing and read the live state when a hash is taken. A replay's
 * stored end hash is compared with a fresh one, so changing what is fed here can make earlier
 * recordings mismatch.
 */
#include "game/debug/fight_hash.h"

#include "engine/replay/world_hash.h"
#include "game/ai/ai.h"
#include "game/fighter/player_controller.h"
#include "game/match/game_controller.h"
#include "game/data/game_mod_data.h"
#include "game/match/game_state_manager.h"

namespace tempest::game {

void RegisterFightHash() {
  using engine::WorldHasher;
  using engine::WorldHashRegistry;
  WorldHashRegistry::Add<PlayerController>("fighter", [](const PlayerController& f, WorldHasher& h) {
    // Health and stamina live in shared values the fighter points at.
    h.F32(f.health ? f.health->value : 0.0f);
    h.F32(f.stamina ? f.stamina->value : 0.0f);
    h.I32(f.GetIntDirection());
    h.I32(f.nextComboStep());
    h.F32(f.comboTimeLeft());
    h.I32(f.jumpsSinceLanding());
    h.F32(f.dashTimeInState());
  });
  WorldHashRegistry::Add<AI>("ai", [](const AI& ai, WorldHasher& h) {
    h.Bool(ai.hasDodgeDecision());
    h.F32(ai.runAwayTimeLimit());
    h.Str(ai.currentRoutine());
  });
  WorldHashRegistry::AddWorldPart("match", [](engine::World&, WorldHasher& h) {
    const GameController* gc = GameController::Instance.get();
    // The flag keeps a scene without a controller apart from one with it, as the next three values
    // are fed only when it exists.
    h.Bool(gc != nullptr);
    if (gc) {
      h.I32(static_cast<std::int32_t>(gc->state()));
      h.Bool(gc->gameOverRequested());
      h.Bool(gc->leavingForMenu());
    }
    h.I32(static_cast<std::int32_t>(GameModData::gameMode));
    h.I32(static_cast<std::int32_t>(GameStateManager::Instance().gameState));
  });
}

}  // namespace tempest::game
