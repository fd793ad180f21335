// The training lab in the shipped fight: it opens in training only, the frame meter shows a
// blow's start-up, active and recovery ticks as its clip gives them, the positions move both
// fighters, and a dummy's recorded inputs play back to the world the recording left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/host/engine_host.h"
#include "engine/replay/replay.h"
#include "engine/replay/world_hash.h"
#include "game/data/game_mod_data.h"
#include "game/fighter/character_holder.h"
#include "game/fighter/player_controller.h"
#include "game/game_content.h"
#include "game/match/character_manager.h"
#include "game/match/fight_launcher.h"
#include "game/training/training_lab.h"

namespace tempest::game {
namespace {

// A training fight of two Tarvos in a host of its own, so two runs start from the same world.
class TrainingFight {
 public:
  explicit TrainingFight(GameMode mode = GameMode::TRAINING) : host_(Options()) {
    FightOptions fight;
    fight.mode = mode;
    std::string error;
    opened_ = OpenFight(fight, host_, error);
    EXPECT_TRUE(opened_) << error;
    Ticks(30);
  }
  ~TrainingFight() {
    GameModData::gameMode = GameMode::SOLO;
    engine::LogRing::SetEcho(true);
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) host_.Tick(false);
  }
  TrainingLab* lab() { return host_.world().FindObjectOfType<TrainingLab>(); }
  PlayerController* fighter(bool player) const {
    const CharacterManager* cm = CharacterManager::instance.get();
    const CharacterHolder* h = cm ? cm->characterHolder.get() : nullptr;
    return h ? CharacterHolder::At(player ? h->players : h->enemies, 0) : nullptr;
  }
  std::uint64_t hash() { return engine::WorldHash(host_.world()); }

 private:
  static engine::EngineHostOptions Options() {
    engine::LogRing::SetEcho(false);
    engine::EngineHostOptions options;
    options.registerContent = RegisterGameContent;
    return options;
  }
  engine::EngineHost host_;
  bool opened_ = false;
};

TEST(TrainingLab, OpensInTrainingAndMetersTarvosFirstBlowAsItsClipSays) {
  TrainingFight fight;
  TrainingLab* lab = fight.lab();
  PlayerController* tarvo = fight.fighter(true);
  ASSERT_TRUE(lab && tarvo);
  ASSERT_TRUE(lab->isOpen());
  ASSERT_NE(lab->dummy(), nullptr);

  tarvo->Attack();  // one blow, no combo
  fight.Ticks(40);
  // The player's row, oldest first, from the blow's first tick: 2 start-up, 6 active, 6 recovery.
  std::string row;
  for (int age = FrameMeter::kLength - 1; age >= 0; --age) {
    const TickKind k = lab->meter().At(FrameMeter::kPlayer, age);
    row += k == TickKind::StartUp ? 'S' : k == TickKind::Active ? 'A' : k == TickKind::Recovery ? 'R' : '.';
  }
  EXPECT_NE(row.find(".SSAAAAAARRRRRR."), std::string::npos) << row;
  ASSERT_TRUE(lab->meter().lastExchange());
  EXPECT_EQ(lab->meter().lastExchange()->outcome, FrameMeter::Outcome::Whiff);
  EXPECT_EQ(lab->meter().lastExchange()->advantage, -14);
}

TEST(TrainingLab, StaysClosedOutsideTraining) {
  TrainingFight fight(GameMode::SOLO);
  TrainingLab* lab = fight.lab();
  ASSERT_NE(lab, nullptr);
  EXPECT_FALSE(lab->isOpen());
  EXPECT_FALSE(lab->enabled());
  EXPECT_EQ(lab->dummy(), nullptr);
}

TEST(TrainingLab, EachPositionIsOneCallAndTheFightersFaceEachOther) {
  TrainingFight fight;
  TrainingLab* lab = fight.lab();
  PlayerController* you = fight.fighter(true);
  PlayerController* dummy = fight.fighter(false);
  ASSERT_TRUE(lab && you && dummy);
  auto x = [](const PlayerController* f) { return f->transform().position().x; };
  const struct {
    LabPosition position;
    bool dummyOnTheRight;
  } cases[] = {{LabPosition::LeftCorner, false}, {LabPosition::SwapSides, true}, {LabPosition::RightCorner, true},
               {LabPosition::Centre, true}};
  for (const auto& c : cases) {
    const float youBefore = x(you), dummyBefore = x(dummy);
    lab->ResetPositions(c.position);
    fight.Ticks(2);
    EXPECT_EQ(x(dummy) > x(you), c.dummyOnTheRight) << static_cast<int>(c.position);
    EXPECT_EQ(you->GetIntDirection(), x(dummy) > x(you) ? 1 : -1) << static_cast<int>(c.position);
    EXPECT_EQ(dummy->GetIntDirection(), -you->GetIntDirection()) << static_cast<int>(c.position);
    if (c.position == LabPosition::SwapSides) {
      EXPECT_NEAR(x(you), dummyBefore, 0.05f);
      EXPECT_NEAR(x(dummy), youBefore, 0.05f);
    }
  }
  EXPECT_EQ(lab->meter().ticks(), 2);  // each reset starts the meter afresh
}

TEST(TrainingLab, ARecordedDummyPlaysBackToTheRecordingsWorld) {
  constexpr int kTicks = 150;
  // What the player gives the dummy while taking it over: a walk, blows, a jump, a guard.
  const std::vector<std::pair<int, engine::InputEvent>> given = {
      {0, engine::InputEvent::KeyDown(engine::Key::Left)},  {40, engine::InputEvent::KeyUp(engine::Key::Left)},
      {45, engine::InputEvent::KeyDown(engine::Key::A)},    {70, engine::InputEvent::KeyUp(engine::Key::A)},
      {80, engine::InputEvent::KeyDown(engine::Key::Space)}, {82, engine::InputEvent::KeyUp(engine::Key::Space)},
      {110, engine::InputEvent::KeyDown(engine::Key::G)},   {140, engine::InputEvent::KeyUp(engine::Key::G)}};

  std::vector<std::uint8_t> file;
  std::uint64_t recorded = 0;
  {
    TrainingFight fight;
    TrainingLab* lab = fight.lab();
    ASSERT_TRUE(lab && lab->dummy());
    lab->SetEnabled(false);  // its displays stay as they are: only the fight is compared
    lab->dummy()->SetBehaviour(DummyBehaviour::Record);
    for (int t = 0; t < kTicks; ++t) {
      for (const auto& [at, e] : given)
        if (at == t) lab->dummy()->Feed(e);
      fight.Ticks(1);
    }
    recorded = fight.hash();
    EXPECT_EQ(lab->dummy()->recording().ticks, static_cast<std::uint32_t>(kTicks));
    EXPECT_EQ(lab->dummy()->recording().events.size(), given.size());
    file = engine::EncodeReplay(lab->dummy()->recording());
  }
  TrainingFight fight;
  TrainingLab* lab = fight.lab();
  ASSERT_TRUE(lab && lab->dummy());
  lab->SetEnabled(false);
  engine::Replay recording;
  std::string error;
  ASSERT_TRUE(engine::DecodeReplay(file, recording, error)) << error;  // the replay format carries it
  lab->dummy()->LoadRecording(recording);
  lab->dummy()->SetBehaviour(DummyBehaviour::Playback);
  const std::uint64_t untouched = fight.hash();
  fight.Ticks(kTicks);
  EXPECT_NE(untouched, recorded);  // the dummy did move
  EXPECT_EQ(fight.hash(), recorded);
}

}  // namespace
}  // namespace tempest::game
