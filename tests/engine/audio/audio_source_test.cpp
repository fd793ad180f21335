/*
 * Runs AudioSource components in a world without a sound device and judges them by the voices a
 * silent mixer keeps. AudioWorld wires up the chain: a source goes through the world's
 * AudioSystem, which knows the clips by name, to a voice on the mixer. Sounds move on only when a
 * test steps the world, so ends and pauses can be worked out in ticks of 1/60 s. The last two
 * tests leave playback aside and read sources and sound recipes from JSON, expecting mistakes to
 * come back as errors with a JSON pointer.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/audio_content.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/silent_mixer.h"
#include "engine/content/content_check.h"
#include "engine/content/content_registry.h"
#include "engine/content/json_field_reader.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace tempest::engine {
namespace {

constexpr float kTick = 1.0f / 60.0f;

SoundParams Beep(float seconds) {
  SoundParams p;
  p.length = seconds;
  p.voices.emplace_back();
  p.voices.back().duration = seconds;
  return p;
}

// A headless world with the silent mixer and two short clips.
struct AudioWorld {
  World world;
  SilentMixer* mixer;
  AudioSystem* audio;
  AudioWorld() {
    auto backend = std::make_unique<SilentMixer>();
    // Taken before the move below, which leaves backend null. The audio system owns the mixer from
    // then on, so this pointer is good only while world lives.
    mixer = backend.get();
    audio = &world.AddSystem<AudioSystem>(world.time(), std::move(backend));
    audio->clips().Add("click", Beep(0.1f));
    audio->clips().Add("theme", Beep(1.0f));
  }
  // Clip and playOnAwake are set after AddComponent has already enabled the source, so a test must
  // call SetEnabled(true) itself for play on awake to act on them.
  AudioSource* Source(const char* clip, bool playOnAwake) {
    GameObject* o = world.CreateObject("speaker");
    auto* s = o->AddComponent<AudioSource>();
    s->clip.name = clip;
    s->playOnAwake = playOnAwake;
    s->SetEnabled(false);  // AddComponent on a live object enables at once: start from off
    return s;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Step(kTick);
  }
};

TEST(AudioSource, PlayRestartsItsOwnVoiceWhileOneShotsOverlap) {
  AudioWorld w;
  AudioSource* s = w.Source("click", false);
  s->SetEnabled(true);
  EXPECT_TRUE(w.mixer->voices().empty()) << "no play on awake";
  s->volume = 0.5f;
  s->Play();
  // Three ticks are 0.05 s, half the click, so the first voice is still sounding when Play comes
  // again. One voice left therefore means it was replaced, not that it ran out.
  w.Steps(3);
  s->Play();  // replaces the first click, as a UI source does
  ASSERT_EQ(w.mixer->voices().size(), 1u);
  EXPECT_NEAR(w.mixer->voices()[0].startTime, 3 * kTick, 1e-6);
  EXPECT_FLOAT_EQ(w.mixer->voices()[0].options.volume, 0.5f);
  EXPECT_TRUE(s->isPlaying());

  s->PlayOneShot("theme", 0.5f);
  s->PlayOneShot("theme", 0.5f);
  EXPECT_EQ(w.mixer->CountPlaying("theme"), 2);
  // Voice 0 is the click and voice 1 the first theme. The one-shot's scale multiplies the source's
  // volume: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(w.mixer->voices()[1].options.volume, 0.25f);

  w.Steps(6);  // the click (0.1 s) has ended, the theme plays on
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(w.mixer->CountPlaying("theme"), 2);
  EXPECT_FLOAT_EQ(s->clipLength(), 0.1f);

  s->Stop();
  EXPECT_TRUE(w.mixer->voices().empty()) << "Stop also ends the source's one-shots";
}

TEST(AudioSource, EnablingPlaysAndDisablingOrDestroyingSilences) {
  AudioWorld w;
  AudioSource* music = w.Source("theme", true);
  music->loop = true;
  music->SetEnabled(true);
  ASSERT_TRUE(music->isPlaying());
  EXPECT_TRUE(w.mixer->voices()[0].options.loop);
  music->SetEnabled(false);
  EXPECT_FALSE(music->isPlaying());

  music->SetEnabled(true);
  w.world.Destroy(&music->gameObject());
  w.Steps(1);
  EXPECT_TRUE(w.mixer->voices().empty());
}

TEST(AudioSource, TheWorldClockMovesVoicesAndThePauseHoldsThem) {
  AudioWorld w;
  AudioSource* s = w.Source("theme", true);
  s->SetEnabled(true);
  w.Steps(30);
  w.audio->SetListenerPaused(true);
  w.world.time().timeScale = 0.0f;  // game over: scaled time and audio both stop
  // 120 ticks are 2 s, twice the clip, so a voice that ignored the pause would have ended. It must
  // still stand at the 0.5 s it played before.
  w.Steps(120);
  const SilentVoice* v = w.mixer->Voice(w.mixer->voices()[0].id);
  ASSERT_NE(v, nullptr);
  EXPECT_NEAR(v->elapsed, 0.5, 1e-4);
  w.audio->SetListenerPaused(false);
  // timeScale is still 0, so the clip can reach its end only if voices move by unscaled time: 0.5
  // s + 30 ticks = 1 s.
  w.Steps(30);
  EXPECT_FALSE(s->isPlaying()) << "the 1 s clip ends after its second second of real play";
}

TEST(AudioSource, UnknownClipsAndAMissingSystemAreLoggedNotFatal) {
  AudioWorld w;
  LogRing::Clear();
  AudioSource* s = w.Source("kamehameha", false);
  s->Play();
  s->PlayOneShot("");
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(LogRing::Contains("no sound named \"kamehameha\""));
  EXPECT_FLOAT_EQ(s->clipLength(), 0.0f);

  World bare;
  auto* lonely = bare.CreateObject("lonely")->AddComponent<AudioSource>();
  lonely->clip.name = "click";
  // Cleared again right before Play, so the line found must come from Play and not from adding the
  // component.
  LogRing::Clear();
  lonely->Play();
  EXPECT_TRUE(LogRing::Contains("no audio system in this world; lonely stays silent"));
}

TEST(AudioContent, SourcesReadFromContentAndClipNamesAreChecked) {
  AudioWorld w;  // its system is the current one, so names are checked against its clips
  ContentRegistry registry;
  RegisterAudioContent(registry);
  ASSERT_NE(registry.CreateComponent("AudioSource"), nullptr);

  std::vector<ContentError> errors;
  ContentIssues issues("templates/one_shot.json", &errors, false);
  ReadContext ctx;
  ctx.issues = &issues;
  ctx.registry = &registry;
  AudioSource s;
  const auto json = nlohmann::ordered_json::parse(
      R"({"clip": "click", "volume": 0.5, "loop": true, "playOnAwake": false, "output": "Music"})");
  JsonFieldReader(json, "", ctx).Read([&](FieldVisitor& v) { s.VisitFields(v); });
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(s.clip.name, "click");
  EXPECT_FLOAT_EQ(s.volume, 0.5f);
  EXPECT_TRUE(s.loop);
  EXPECT_FALSE(s.playOnAwake);
  EXPECT_EQ(s.output, AudioBus::Music);

  const auto bad = nlohmann::ordered_json::parse(R"({"clip": "no_such_clip"})");
  JsonFieldReader(bad, "", ctx).Read([&](FieldVisitor& v) { s.VisitFields(v); });
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].pointer, "/clip");
}

TEST(AudioContent, TheContentCheckReportsBrokenRecipes) {
  const auto dir = std::filesystem::temp_directory_path() / "tempest_audio_content_test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "sounds");
  // Each temporary stream closes at the end of its statement, so the recipe is on disk in full
  // before CheckContent reads it.
  std::ofstream(dir / "sounds/good.json") << R"({"voices": [{"wave": "saw"}]})";
  std::ofstream(dir / "sounds/bad.json") << R"({"voices": [{"wave": "kazoo"}]})";
  ContentRegistry registry;
  RegisterAudioContent(registry);
  LogRing::SetEcho(false);
  const auto errors = CheckContent(dir.string(), nullptr, registry);
  LogRing::SetEcho(true);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].file, "sounds/bad.json");
  EXPECT_EQ(errors[0].pointer, "/voices/0/wave");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tempest::engine
