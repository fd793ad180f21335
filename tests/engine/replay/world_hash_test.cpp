/*
 * Compares WorldHash values of sandbox worlds that were run alike and then changed in one respect,
 * to pin down what the hash covers. Equal seeds and inputs must agree, simulation state must
 * count, and sprite drawing must not. Game code adds its own parts through WorldHashRegistry,
 * which is shared by the process, so the test that registers parts clears them again. The last
 * test feeds WorldHasher directly.
 */
#include "engine/replay/world_hash.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/sprite_renderer.h"
#include "tests/engine/replay/sandbox.h"

namespace tempest::engine {
namespace {

using testing::Sandbox;

// Half a second of play: the hero runs right, jumps and throws a crate.
std::uint64_t PlayedHash(std::uint64_t seed, std::uint64_t jumpTick = 10) {
  Sandbox s(seed);
  ScriptedInput& in = s.scripted();
  // No KeyUp follows for D, so the hero keeps running for the whole run, while Space is released
  // one tick after it goes down.
  in.QueueAt(0, InputEvent::KeyDown(Key::D));
  in.QueueAt(jumpTick, InputEvent::KeyDown(Key::Space));
  in.QueueAt(jumpTick + 1, InputEvent::KeyUp(Key::Space));
  in.QueueAt(12, InputEvent::KeyDown(Key::J));
  s.Run(30);
  return WorldHash(s.world);
}

TEST(WorldHash, SameSeedAndInputsGiveTheSameHashAndAnyDifferenceShows) {
  LogRing::SetEcho(false);
  const std::uint64_t base = PlayedHash(7);
  EXPECT_EQ(PlayedHash(7), base);
  EXPECT_NE(PlayedHash(8), base) << "the seed places the crates";
  EXPECT_NE(PlayedHash(7, 11), base) << "a jump one tick later";
  LogRing::SetEcho(true);
}

TEST(WorldHash, EveryEngineFieldCounts) {
  LogRing::SetEcho(false);
  struct Case {
    const char* what;
    std::function<void(Sandbox&)> change;
  };
  // Each change is applied alone to its own sandbox, so one that the hash missed cannot hide
  // behind another. A new piece of hashed engine state needs a row here.
  const Case cases[] = {
      {"position", [](Sandbox& s) { s.hero->transform().SetPosition({0.001f, 1.0f, 0.0f}); }},
      {"rotation", [](Sandbox& s) { s.hero->transform().SetEulerAngles({0, 180, 0}); }},
      {"scale", [](Sandbox& s) { s.hero->transform().SetLocalScale({2, 1, 1}); }},
      {"active flag", [](Sandbox& s) { s.stick->gameObject().SetActive(false); }},
      {"component switch", [](Sandbox& s) { s.hero->SetEnabled(false); }},
      {"velocity", [](Sandbox& s) { s.hero->GetComponent<Rigidbody2D>()->SetVelocity({0.0f, 0.5f}); }},
      {"animator state", [](Sandbox& s) { s.hero->GetComponent<Animator>()->Play("Jump"); }},
      {"animator time", [](Sandbox& s) { s.hero->GetComponent<Animator>()->Play("Idle", 0.5f); }},
      {"random draw", [](Sandbox& s) { s.world.random().Value(); }},
      {"time scale", [](Sandbox& s) { s.world.time().timeScale = 0.5f; }},
      {"name", [](Sandbox& s) { s.hero->gameObject().SetName("Villain"); }},
      {"new object", [](Sandbox& s) { s.world.CreateObject("Extra"); }},
  };
  Sandbox reference;
  reference.Run(2);
  const std::uint64_t base = WorldHash(reference.world);
  for (const Case& c : cases) {
    Sandbox s;
    s.Run(2);
    // Confirms that the untouched sandbox matches the reference; without this, a run that varied
    // by itself would make the inequality below pass for the wrong reason.
    ASSERT_EQ(WorldHash(s.world), base);
    c.change(s);
    EXPECT_NE(WorldHash(s.world), base) << c.what;
  }
  LogRing::SetEcho(true);
}

// A headless run has no pictures, so what is drawn must not split a window's hash from it.
TEST(WorldHash, DrawingStaysOutButAnEmptyMarkerCounts) {
  LogRing::SetEcho(false);
  Sandbox s;
  // Added before the base hash is taken, so the first comparison is about the renderer's settings
  // and not about its presence.
  auto* tint = s.hero->gameObject().AddComponent<SpriteRenderer>();
  s.Run(2);
  const std::uint64_t base = WorldHash(s.world);
  tint->color = Color{1.0f, 0.2f, 0.2f, 0.5f};
  tint->sortingOrder = 4;
  EXPECT_EQ(WorldHash(s.world), base) << "a renderer's settings";
  GameObject* strip = s.world.CreateObject("Backdrop");
  // The parent has no component of its own, only a child with a sprite, so leaving it out of the
  // hash depends on looking at what lies below it. SpawnPoint has neither components nor children
  // and does count.
  strip->AddChild(std::make_unique<GameObject>("Tile"))->AddComponent<SpriteRenderer>();
  EXPECT_EQ(WorldHash(s.world), base) << "objects that only carry pictures";
  s.world.CreateObject("SpawnPoint");
  EXPECT_NE(WorldHash(s.world), base) << "an empty object marks a place";
  LogRing::SetEcho(true);
}

TEST(WorldHash, RegisteredGamePartsJoinTheHash) {
  LogRing::SetEcho(false);
  Sandbox s;
  const std::uint64_t base = WorldHash(s.world);
  int crates = 0;
  WorldHashRegistry::Add<testing::SandboxHero>("test.hero", [](const testing::SandboxHero& h, WorldHasher& out) {
    out.I32(h.crates);
  });
  // The lambda holds a reference to the local counter, so the entry must be gone before this test
  // returns; Clear below sees to that.
  WorldHashRegistry::AddWorldPart("test.counter", [&](World&, WorldHasher& out) { out.I32(crates); });
  const std::uint64_t withParts = WorldHash(s.world);
  EXPECT_NE(withParts, base);
  crates = 1;
  EXPECT_NE(WorldHash(s.world), withParts) << "the world part is read at each hash";
  crates = 0;
  // Registering a name again replaces the entry instead of hashing it twice.
  WorldHashRegistry::AddWorldPart("test.counter", [&](World&, WorldHasher& out) { out.I32(crates); });
  EXPECT_EQ(WorldHash(s.world), withParts);
  WorldHashRegistry::Clear();
  EXPECT_EQ(WorldHash(s.world), base);
  LogRing::SetEcho(true);
}

TEST(WorldHasher, FloatsHashByValueWithSignedZeroFolded) {
  WorldHasher a, b, c;
  a.F32(0.0f);
  b.F32(-0.0f);
  // The smallest positive float, one step from zero: only the two zeros fold together, not values
  // close to them.
  c.F32(1e-45f);
  EXPECT_EQ(a.value(), b.value());
  EXPECT_NE(a.value(), c.value());
  WorldHasher s1, s2;
  // Both hashers receive the characters a, b, c in the same order, split as ab+c and a+bc. The
  // results differ only if the string boundaries enter the hash.
  s1.Str("ab");
  s1.Str("c");
  s2.Str("a");
  s2.Str("bc");
  EXPECT_NE(s1.value(), s2.value());
  // Eight hex digits are padded with zeros to the full sixteen of a 64-bit value.
  EXPECT_EQ(HashText(0x1234abcdull), "000000001234abcd");
}

}  // namespace
}  // namespace tempest::engine
