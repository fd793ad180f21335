/*
 * Checks the mixer that keeps voices without making sound, which lets other tests reason about
 * playback exactly. Time passes only through Advance, so the tests about timing advance by chosen
 * seconds and compare a voice's elapsed time with the sum. When its clip has run out, a voice is
 * dropped from the playing ones but kept in the history. Each test gets a new mixer whose clock
 * starts at 0.
 */
#include "engine/audio/silent_mixer.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace tempest::engine {
namespace {

// The samples are all zero: only their number matters, as it sets the clip's length.
AudioClip Clip(const char* name, float seconds) {
  AudioClip c;
  c.name = name;
  c.samples.assign(static_cast<std::size_t>(seconds * AudioClip::kSampleRate), 0);
  return c;
}

class SilentMixerTest : public ::testing::Test {
 protected:
  SilentMixer mixer;
  AudioClip click = Clip("clickSound", 0.1f);
  AudioClip music = Clip("bgm", 2.0f);
};

TEST_F(SilentMixerTest, PauseHoldsEveryVoiceWhereItIsAndResumesThere) {
  const VoiceId v = mixer.PlayOneShot(music, 0.5f);
  mixer.Advance(0.5f);
  mixer.SetListenerPaused(true);
  mixer.Advance(10.0f);  // far longer than the clip: held voices do not end
  ASSERT_TRUE(mixer.IsPlaying(v));
  EXPECT_TRUE(mixer.IsHeld(v));
  EXPECT_DOUBLE_EQ(mixer.Voice(v)->elapsed, 0.5);
  EXPECT_DOUBLE_EQ(mixer.Voice(v)->startTime, 0.0);
  // The mixer's own clock runs on through the pause, 0.5 + 10, while the voice's elapsed time
  // stands still.
  EXPECT_DOUBLE_EQ(mixer.now(), 10.5);

  // A sound started under the pause waits for it too, unless it ignores the pause.
  const VoiceId waiting = mixer.PlayOneShot(click);
  PlayOptions ui;
  ui.ignoreListenerPause = true;
  const VoiceId menuClick = mixer.Play(click, ui);
  // 0.2 s is twice the click, so the one that ignores the pause has ended while the other has not
  // begun.
  mixer.Advance(0.2f);
  EXPECT_TRUE(mixer.IsPlaying(waiting));
  EXPECT_FALSE(mixer.IsPlaying(menuClick));

  mixer.SetListenerPaused(false);
  mixer.Advance(1.0f);
  EXPECT_DOUBLE_EQ(mixer.Voice(v)->elapsed, 1.5);
  EXPECT_FALSE(mixer.IsHeld(v));
  EXPECT_FALSE(mixer.IsPlaying(waiting));
  mixer.Advance(0.5f);
  EXPECT_FALSE(mixer.IsPlaying(v)) << "ends once its 2 s have really sounded";
}

TEST_F(SilentMixerTest, OneShotsOfOneClipOverlapAndEachEndsWithItsClip) {
  const VoiceId a = mixer.PlayOneShot(click);
  mixer.Advance(0.05f);
  const VoiceId b = mixer.PlayOneShot(click);
  EXPECT_NE(a, b);
  EXPECT_EQ(mixer.CountPlaying("clickSound"), 2);
  mixer.Advance(0.06f);  // a has sounded 0.11 s, b 0.06 s
  EXPECT_FALSE(mixer.IsPlaying(a));
  EXPECT_TRUE(mixer.IsPlaying(b));
  mixer.Advance(0.04f);
  EXPECT_EQ(mixer.CountPlaying("clickSound"), 0);
  EXPECT_EQ(mixer.PlayCount("clickSound"), 2);
  const auto history = mixer.History();
  ASSERT_EQ(history.size(), 2u);
  EXPECT_NEAR(history[1].startTime, 0.05, 1e-6);
}

TEST_F(SilentMixerTest, LoopsRunUntilStoppedAndWrapTheirPosition) {
  PlayOptions o;
  o.loop = true;
  o.bus = AudioBus::Music;
  const VoiceId v = mixer.Play(music, o);
  mixer.Advance(5.0f);
  ASSERT_TRUE(mixer.IsPlaying(v));
  // 5 s into a 2 s loop is two full rounds and 1 s.
  EXPECT_NEAR(mixer.Voice(v)->position(), 1.0, 1e-6);
  mixer.Stop(v);
  EXPECT_FALSE(mixer.IsPlaying(v));
  mixer.Stop(v);  // a stale id is harmless
  mixer.Stop(VoiceId{});
}

TEST_F(SilentMixerTest, VolumesMultiplyThroughBusAndMaster) {
  PlayOptions o;
  o.volume = 0.5f;
  o.bus = AudioBus::Music;
  const VoiceId v = mixer.Play(music, o);
  mixer.SetBusVolume(AudioBus::Music, 0.5f);
  mixer.SetBusVolume(AudioBus::Master, 0.8f);
  mixer.SetBusVolume(AudioBus::Effects, 0.0f);
  // 0.5 voice * 0.5 Music * 0.8 Master = 0.2. The Effects bus at 0 has no part in it, since the
  // voice plays on Music.
  EXPECT_FLOAT_EQ(mixer.EffectiveVolume(v), 0.2f);
  mixer.SetVoiceVolume(v, 1.0f);
  EXPECT_FLOAT_EQ(mixer.EffectiveVolume(v), 0.4f);
  // Bus volumes are held to at most 1, so 7 is stored as 1.
  mixer.SetBusVolume(AudioBus::Master, 7.0f);
  EXPECT_FLOAT_EQ(mixer.BusVolume(AudioBus::Master), 1.0f);
}

TEST_F(SilentMixerTest, AFullMixerRefusesWithALogLine) {
  LogRing::Clear();
  // Nothing advances the mixer here, so no voice ends and each slot stays taken until StopAll.
  for (int i = 0; i < AudioBackend::kMaxVoices; ++i) ASSERT_TRUE(mixer.PlayOneShot(music));
  EXPECT_FALSE(mixer.PlayOneShot(click));
  EXPECT_TRUE(LogRing::Contains("dropped clickSound"));
  mixer.StopAll();
  EXPECT_TRUE(mixer.voices().empty());
  EXPECT_TRUE(mixer.PlayOneShot(click));
  EXPECT_FALSE(mixer.PlayOneShot(AudioClip{})) << "an empty clip is refused, as the device refuses it";
}

}  // namespace
}  // namespace tempest::engine
