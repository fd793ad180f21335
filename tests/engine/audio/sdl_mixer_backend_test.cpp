/*
 * Opens the SDL mixer backend through OpenOrSilent and checks both outcomes: the silent fallback
 * when no device opens, and playback on SDL's dummy driver. The driver is chosen through an
 * environment variable set just for the opening. The second test runs against the wall clock, so
 * it sleeps and polls where a mixer stepped by hand would be advanced.
 */
#include "engine/audio/sdl_mixer_backend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/log.h"

namespace tempest::engine {
namespace {

AudioClip Tone(const char* name, float seconds) {
  AudioClip c;
  c.name = name;
  c.samples.assign(static_cast<std::size_t>(seconds * AudioClip::kSampleRate), 1000);
  return c;
}

TEST(SdlMixerBackend, WithoutADeviceItLogsOnceAndPlaysSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  LogRing::Clear();
  auto backend = SdlMixerBackend::OpenOrSilent();
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_STREQ(backend->Name(), "silent");
  int lines = 0;
  // find gives npos when the text is absent, so each matching line adds 1.
  for (const std::string& l : LogRing::Lines()) lines += l.find("no sound device") != std::string::npos;
  EXPECT_EQ(lines, 1);
  const AudioClip clip = Tone("hit1", 0.1f);
  EXPECT_TRUE(backend->PlayOneShot(clip));
}

// SDL's dummy driver stands in for a sound card: the mixer runs in real time, nothing is heard.
TEST(SdlMixerBackend, PlaysOverlapsPausesAndStopsOnARealMixer) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto backend = SdlMixerBackend::OpenOrSilent();
  unsetenv("SDL_AUDIODRIVER");
  if (std::string(backend->Name()) != "sdl_mixer") GTEST_SKIP() << "this SDL has no dummy audio driver";

  // Tone fills 5 s of mono samples; read as stereo pairs they last 2.5 s. Looping keeps the voice
  // alive however long the test takes.
  const AudioClip stereo = [] {
    AudioClip c = Tone("bgm", 5.0f);
    c.channels = 2;
    return c;
  }();
  const AudioClip blip = Tone("clickSound", 0.02f);
  PlayOptions loop;
  loop.loop = true;
  loop.bus = AudioBus::Music;
  const VoiceId music = backend->Play(stereo, loop);
  const VoiceId a = backend->PlayOneShot(blip);
  const VoiceId b = backend->PlayOneShot(blip);
  ASSERT_TRUE(music && a && b);
  EXPECT_NE(a, b);

  backend->SetListenerPaused(true);
  EXPECT_TRUE(backend->IsListenerPaused());
  const VoiceId held = backend->PlayOneShot(blip);
  // Ten times the blip's 20 ms, so a voice not held by the pause would have ended by now.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_TRUE(backend->IsPlaying(music));
  EXPECT_TRUE(backend->IsPlaying(held)) << "a sound started under the pause waits for it";
  backend->SetListenerPaused(false);

  // The 20 ms blips end on their own; give the device a generous while to get there.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (backend->IsPlaying(held) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(backend->IsPlaying(held));
  EXPECT_FALSE(backend->IsPlaying(a));

  backend->SetBusVolume(AudioBus::Music, 0.5f);
  EXPECT_FLOAT_EQ(backend->BusVolume(AudioBus::Music), 0.5f);
  backend->Stop(music);
  EXPECT_FALSE(backend->IsPlaying(music));
  // A default VoiceId names no voice and must count as not playing.
  EXPECT_FALSE(backend->IsPlaying(VoiceId{}));
  EXPECT_FALSE(backend->PlayOneShot(AudioClip{})) << "an empty clip is refused, not played";
}

}  // namespace
}  // namespace tempest::engine
