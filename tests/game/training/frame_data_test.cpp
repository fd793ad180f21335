// Frame data read from the clips: Tarvo's combo and skills as his clips' events put them, and
// the rules for clips that time their blow differently.
#include <gtest/gtest.h>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_library.h"
#include "game/training/frame_data.h"

namespace tempest::game {
namespace {

// At 60 ticks a second: the blow comes out on the tick the playhead reaches its event, stays
// active until the next pose shows, and the fighter is free on the tick of its return to idle.
// Attack1: blow at 0.05 s (tick 3), next pose at 0.14 s (tick 9), back at 0.24 s (tick 15).
TEST(FrameData, TarvosComboAndSkillsFollowTheirClipsEvents) {
  auto controller = engine::AnimationLibrary::Shared().LoadController("tarvo/tarvo.controller.json");
  ASSERT_TRUE(controller);
  FighterMoves moves;
  moves.Read(*controller);
  const struct {
    const char* state;
    MoveFrames frames;
  } cases[] = {
      {"Attack1", {2, 6, 6}},    // 0.05 / 0.14 / 0.24 s
      {"Attack2", {2, 6, 6}},    // 0.05 / 0.14 / 0.25 s
      {"Attack3", {4, 7, 11}},   // 0.08 / 0.20 / 0.38 s
      {"Skill1", {8, 13, 12}},   // storm bolt: 0.14 / 0.36 / 0.56 s
      {"Skill2", {11, 18, 15}},  // piercing gale: 0.20 / 0.50 / 0.75 s
      {"Skill3", {29, 27, 27}},  // thunderfall: 0.50 / 0.95 / 1.40 s
  };
  for (const auto& c : cases) {
    const MoveFrames* f = moves.Of(c.state);
    ASSERT_NE(f, nullptr) << c.state;
    EXPECT_EQ(*f, c.frames) << c.state << ": " << f->startUp << "/" << f->active << "/" << f->recovery;
  }
  EXPECT_EQ(moves.Of("Idle"), nullptr);  // no blow
  EXPECT_EQ(moves.Of("NoSuchState"), nullptr);
}

engine::AnimationClip Clip(float length, std::initializer_list<float> frameTimes,
                           std::initializer_list<std::pair<float, const char*>> events) {
  engine::AnimationClip clip;
  clip.length = length;
  for (float t : frameTimes) {
    engine::AnimationFrame f;
    f.time = t;
    clip.frames.push_back(f);
  }
  for (const auto& [t, name] : events) {
    engine::AnimationEvent e;
    e.time = t;
    e.name = name;
    clip.events.push_back(e);
  }
  return clip;
}

TEST(FrameData, BlowAtTheStartAStateSpeedAndAClipWithoutReturn) {
  // A blow at 0 still comes out on the move's first tick; without a return event the move
  // lasts to the clip's end; a state played twice as fast takes about half the ticks.
  const engine::AnimationClip clip = Clip(0.5f, {0.0f, 0.1f}, {{0.0f, "CastAttack"}});
  EXPECT_EQ(MoveFramesOf(clip), (MoveFrames{0, 5, 24}));
  EXPECT_EQ(MoveFramesOf(clip, 2.0f), (MoveFrames{0, 2, 12}));
  EXPECT_FALSE(MoveFramesOf(clip, 0.0f));
  EXPECT_FALSE(MoveFramesOf(Clip(0.5f, {0.0f}, {{0.1f, "ChangeToNonShock"}})));
}

TEST(FrameData, TicksOfAMoveRunStartUpActiveRecovery) {
  const MoveFrames f{2, 3, 1};
  const TickKind expected[] = {TickKind::StartUp, TickKind::StartUp, TickKind::Active, TickKind::Active,
                               TickKind::Active,  TickKind::Recovery, TickKind::Recovery};
  for (int t = 0; t < 7; ++t) EXPECT_EQ(f.KindAt(t), expected[t]) << t;
  EXPECT_EQ(TickInMove(1.0f / 60.0f, 1.0f), 0);  // the first advance is the move's tick 0
  EXPECT_EQ(TickInMove(0.05f, 1.0f), 2);
}

}  // namespace
}  // namespace tempest::game
