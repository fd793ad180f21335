// BM_FightFrame: one tick of the whole fight, headless: both fighters, the enemy's AI, the bot
// on the player's touch pad, the HUD and the camera. Health is made bottomless once the fight
// has started, so the measured frames are all steady play, never the result panel.
// BM_FightFrameLab: the same fight with the training lab open over it: boxes, frame meter and
// input column shown, the dummy's driver seated (standing, so the enemy's AI still fights).
// BM_SkillFightFrame: the same with both fighters casting their skills without pause, beams
// among them, so beam struggles run with the rest, and a death ball held and thrown.
#include <benchmark/benchmark.h>

#include <functional>
#include <optional>

#include "bench/alloc_counter.h"
#include "engine/content/asset_cache.h"
#include "engine/core/frame_phases.h"
#include "engine/core/log.h"
#include "engine/host/engine_host.h"
#include "engine/input/input_system.h"
#include "game/art/game_art.h"
#include "game/data/asset_paths.h"
#include "game/data/shared_values.h"
#include "game/fighter/character_holder.h"
#include "game/fighter/player_controller.h"
#include "game/fighter/skill_status.h"
#include "game/match/character_manager.h"
#include "game/match/fight_bot.h"
#include "game/match/fight_launcher.h"
#include "game/effects/effect_pool.h"
#include "game/skills/kelmo_skill_object.h"
#include "game/skills/zorvath_death_ball.h"
#include "game/game_content.h"
#include "game/training/training_lab.h"

namespace {

using namespace tempest;

// A fight under way with bottomless health, ticked as the window would: the host, then the
// bot on the player's touch pad. `cast`, when set, is called before each tick with the tick.
class FightUnderWay {
 public:
  /// `extraArt`: the look of a character whose skill objects show in the fight beside the fighters'.
  explicit FightUnderWay(benchmark::State& state, const char* fighter = "Tarvo", const char* extraArt = nullptr)
      : host_(Options(fighter, extraArt)) {
    std::string error;
    if (!game::OpenFight(fight_, host_, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    bot_.emplace(*host_.input().scripted(), 1);
    for (int i = 0; i < 180; ++i) Tick();  // the ready text, then the fight under way
    engine::AssetCache& cache = engine::AssetCache::Shared();
    for (const char* path : {game::asset_paths::kPlayerHealth, game::asset_paths::kEnemyHealth})
      if (game::FloatValue* h = cache.Get<game::FloatValue>(path)) h->value = 1.0e9f;
    ok_ = true;
  }
  bool ok() const { return ok_; }
  void Tick() {
    if (cast) cast(ticks_);
    host_.Tick(false);
    bot_->Tick();
    ++ticks_;
  }
  // Plays 18,000 ticks (five minutes) to fill every cache and grow every pool to its bound, then
  // counts the allocations of 6,000 more.
  double AllocationsPerFrame() {
    for (int i = 0; i < 18000; ++i) Tick();
    constexpr int kCounted = 6000;
    const auto before = bench::AllocationCount();
    for (int i = 0; i < kCounted; ++i) Tick();
    return static_cast<double>(bench::AllocationCount() - before) / kCounted;
  }
  // Plays 2,000 more ticks with each part of the frame timed, and reports the microseconds per
  // tick of every part as counters (the README's cost table), beside their sum.
  void ReportPhases(benchmark::State& state) {
    engine::FramePhases phases;
    world().WatchPhases(&phases);
    for (int i = 0; i < 2000; ++i) Tick();
    world().WatchPhases(nullptr);
    double total = 0.0;
    for (std::size_t p = 0; p < engine::FramePhases::kCount; ++p) {
      const auto phase = static_cast<engine::FramePhases::Phase>(p);
      const double us = phases.seconds(phase) * 1e6 / static_cast<double>(phases.frames());
      state.counters[std::string("us_") + engine::FramePhases::Name(phase)] = us;
      total += us;
    }
    state.counters["us_world_step"] = total;
  }
  std::function<void(long long tick)> cast;
  engine::World& world() { return host_.world(); }

 private:
  engine::EngineHostOptions Options(const char* fighter, const char* extraArt) {
    engine::LogRing::SetEcho(false);
    fight_.player = fight_.enemy = fighter;
    engine::EngineHostOptions options;
    options.registerContent = game::RegisterGameContent;
    options.art = true;  // sprites to show, as in the window: frames and bounds are part of the cost
    options.registerArt = game::art::RegisterGameArt;
    fight_.level = game::BotLevel::HARD;
    options.artAhead = game::FightSceneArt(fight_);
    if (extraArt) options.artAhead.push_back(extraArt);
    return options;
  }

  game::FightOptions fight_;
  engine::EngineHost host_;
  std::optional<game::FightBot> bot_;
  long long ticks_ = 0;
  bool ok_ = false;
};

void RunFightFrame(benchmark::State& state, bool lab) {
  FightUnderWay fight(state);
  if (!fight.ok()) return;
  if (lab) {
    game::TrainingLab* l = fight.world().FindObjectOfType<game::TrainingLab>();
    if (!l) {
      state.SkipWithError("the fight scene has no training lab");
      return;
    }
    l->Open();
  }
  const double allocs = fight.AllocationsPerFrame();
  for (auto _ : state) fight.Tick();  // the timed loop's own bookkeeping allocates: counted apart
  state.counters["allocs_per_frame"] = allocs;
  fight.ReportPhases(state);
}

void BM_FightFrame(benchmark::State& state) { RunFightFrame(state, false); }
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FightFrameLab(benchmark::State& state) { RunFightFrame(state, true); }
BENCHMARK(BM_FightFrameLab)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Two Semriks cast all the time: every half second each starts its next skill, ready or not,
// so skill objects fly, clash and explode, effects and ghost trails live, the focus freezes;
// his first skill is a beam, cast by both on the same tick, so the beams lock whenever the two
// face each other, and a press while casting is a tap that pushes a locked beam. Every second and
// a half a death ball (Ormund's) appears over the player's fighter, is held half a second and
// thrown, from a pool as a fighter's skills make their copies.
void BM_SkillFightFrame(benchmark::State& state) {
  FightUnderWay fight(state, "Semrik", "ormund");
  if (!fight.ok()) return;
  long long lockedTicks = 0;
  game::EffectPool balls;
  const engine::TemplateRef deathBall(engine::AssetCache::Shared().Get<engine::Template>("templates/skills/death_ball.json"));
  balls.Reserve(fight.world(), deathBall);
  engine::Ref<game::ZorvathDeathBall> held;
  fight.cast = [&](long long tick) {
    for (const game::SkillObjectMareth* s : game::SkillObjectMareth::Enabled())
      if (const auto* beam = dynamic_cast<const game::KelmoSkillObject*>(s); beam && beam->isLocked()) {
        ++lockedTicks;
        break;
      }
    if (tick % 30 != 0) return;
    const game::CharacterManager* cm = game::CharacterManager::instance.get();
    const game::CharacterHolder* holder = cm ? cm->characterHolder.get() : nullptr;
    if (!holder) return;
    if (game::PlayerController* p = game::CharacterHolder::At(holder->players, 0); p && tick % 90 == 0) {
      const engine::Transform& at = p->transform();
      engine::GameObject* made = balls.Summon(fight.world(), deathBall, at.position() + glm::vec3(0.0f, 3.0f, 0.0f), at.rotation());
      held = made ? made->GetComponent<game::ZorvathDeathBall>() : nullptr;
      if (game::ZorvathDeathBall* ball = held.get()) ball->skillType = p->currentTypeObject;
    } else if (game::ZorvathDeathBall* ball = held.get(); ball && tick % 90 == 30) {
      ball->ChangeToMove();
    }
    const auto slot = static_cast<std::int32_t>(tick / 30 % 3) + 1;
    for (const auto* side : {&holder->players, &holder->enemies})
      if (game::PlayerController* f = game::CharacterHolder::At(*side, 0)) {
        for (const auto& s : f->skillStatus)
          if (game::SkillStatus* st = s.get()) st->cooldown = 0.0f;  // ready on the next step
        f->UseSkill(slot);
      }
  };
  const double allocs = fight.AllocationsPerFrame();
  const long long warmedTicks = lockedTicks;
  for (auto _ : state) fight.Tick();
  state.counters["allocs_per_frame"] = allocs;
  fight.ReportPhases(state);
  state.counters["locked_share"] = static_cast<double>(warmedTicks) / 24000.0;  // of the 24,000 ticks counted
}
BENCHMARK(BM_SkillFightFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
