/*
 * Runs one fight with both sides under computer control and tallies skill casts on the way. The
 * fight is opened and seeded first; then a hook after each tick waits for both fighters, puts the
 * player's fighter under AI control once, and from then on ticks one CastWatch per side. Each
 * watch writes straight into the result's tallies, driven by fighter callbacks and by the
 * opponent's shared health value.
 */
#include "game/debug/balance_match.h"

#include <optional>

#include "engine/content/asset_cache.h"
#include "game/ai/ai.h"
#include "game/data/asset_paths.h"
#include "game/data/shared_values.h"
#include "game/fighter/character_holder.h"
#include "game/fighter/player_controller.h"
#include "game/match/fight_launcher.h"
#include "game/match/game_controller.h"

namespace tempest::game {
namespace {

// Follows one fighter's casts: the slot of the cast under watch, the opponent's health when it
// began, and the ticks left to land it.
class CastWatch {
 public:
  CastWatch(SkillTally& tally, const FloatValue* opponentHealth) : tally_(tally), opponentHealth_(opponentHealth) {}

  // The callbacks capture this watch and the fighter by address, so both must stay in place while
  // the callbacks can fire; a second call would count each cast twice.
  void Listen(PlayerController& fighter) {
    for (int slot = 0; slot < 3; ++slot)
      if (Callback* used = SkillCallback(fighter, slot)) used->Add([this, slot] { Cast(slot); });
    // A strike of the skill itself (a rush, a blink) lands it; any other blow ends the watch.
    fighter.onHitLanded.Add([this, &fighter] {
      // Land reads the slot from watching_, so it must run before the reset.
      if (watching_ && fighter.currentState == PlayerController::type_state::SKILL) Land();
      watching_.reset();
    });
  }

  void Tick() {
    if (!watching_) return;
    // Health is compared with its value at the cast, not with the last tick, so one watch lands at
    // most once.
    if (Health() < healthAtCast_) {
      Land();
      watching_.reset();
    } else if (--ticksLeft_ <= 0) {
      watching_.reset();
    }
  }

 private:
  static Callback* SkillCallback(PlayerController& fighter, int slot) {
    switch (slot) {
      case 0: return &fighter.OnSkill1Success;
      case 1: return &fighter.OnSkill2Success;
      case 2: return &fighter.OnSkill3Success;
      default: return nullptr;
    }
  }
  void Land() { ++tally_.landed[static_cast<std::size_t>(*watching_)]; }
  // Without a health asset this stays at 0, so only the fighter's own strikes can land a skill.
  float Health() const { return opponentHealth_ ? opponentHealth_->value : 0.0f; }
  // A new cast replaces the one under watch, which then stays counted as cast but not landed.
  void Cast(int slot) {
    ++tally_.cast[static_cast<std::size_t>(slot)];
    watching_ = slot;
    healthAtCast_ = Health();
    // 3.0 seconds at 60 ticks each give 180 ticks.
    ticksLeft_ = static_cast<int>(SkillTally::kLandingSeconds * 60.0);
  }

  SkillTally& tally_;
  const FloatValue* opponentHealth_;
  std::optional<int> watching_;
  float healthAtCast_ = 0.0f;
  int ticksLeft_ = 0;
};

}  // namespace

bool PlayBalanceMatch(engine::EngineHost& host, const BalanceMatchSetup& setup, BalanceMatchResult& result,
                      std::string& error) {
  FightOptions fight;
  fight.player = setup.player;
  fight.enemy = setup.enemy;
  fight.stage = setup.stage;
  fight.level = setup.enemyLevel;  // the enemy's AI reads the settings' difficulty
  if (!OpenFight(fight, host, error)) return false;
  host.world().random().Seed(setup.seed);

  // Cleared before the watches take references into result.skills.
  result = {};
  engine::AssetCache& cache = engine::AssetCache::Shared();
  CastWatch playerCasts(result.skills[0], cache.Get<FloatValue>(asset_paths::kEnemyHealth));
  CastWatch enemyCasts(result.skills[1], cache.Get<FloatValue>(asset_paths::kPlayerHealth));
  bool driven = false;
  engine::EngineHost::LoopOptions loop;
  loop.maxTicks = static_cast<long long>(setup.maxSeconds * 60.0);
  loop.afterTick = [&] {
    const GameController* gc = GameController::Instance.get();
    if (!gc) return true;
    if (gc->state() == GameState::GameOver) return false;
    // Runs once per match, so the callbacks are not added twice.
    if (!driven) {
      // The player's fighter joins the computer's side the moment the enemy's AI starts.
      const CharacterHolder* holder = gc->fighters();
      PlayerController* player = holder ? CharacterHolder::At(holder->players, 0) : nullptr;
      PlayerController* enemy = holder ? CharacterHolder::At(holder->enemies, 0) : nullptr;
      const FighterAI* enemyAi = enemy ? enemy->aiController.get() : nullptr;
      AI* playerAi = player ? player->GetComponent<AI>() : nullptr;
      if (!enemyAi || !enemyAi->enabled() || !playerAi) return true;
      playerAi->DriveAt(setup.playerLevel);
      playerCasts.Listen(*player);
      enemyCasts.Listen(*enemy);
      driven = true;
    }
    playerCasts.Tick();
    enemyCasts.Tick();
    return true;
  };
  result.outcome = ReadMatchOutcome(host.Run(loop));
  return true;
}

}  // namespace tempest::game
