/*
 * Checks the world box a sprite renderer reports and the way the sprite library packs pixels into
 * pages. The renderer tests build a scene, hang sprites on objects and compare the corners of
 * bounds() with boxes worked out by hand. The library tests need no scene: they add pixel buffers
 * directly and read the result back from the page with PendingPixel. Expected log messages are
 * looked up in LogRing, which is shared, so it is cleared just before the call that should write
 * one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/art/image.h"
#include "tests/engine/render/render_fixture.h"

namespace tempest::engine {
namespace {

using testing::RenderScene;
using testing::SolidPixels;

TEST(SpriteRenderer, WorldBoundsFollowPivotFlipRotationAndScale) {
  RenderScene scene;
  // 200×100 pixels at 100 per unit: 2×1 units, pivot at the bottom-left quarter.
  auto px = SolidPixels(200, 100, 255, 255, 255);
  // A quarter of the width lies left of the pivot, so the plain box runs from 2 * -0.25 = -0.5 to
  // 2 * 0.75 = 1.5 in x and from 0 to 1 in y. With a centred pivot, flipX would give the same box
  // and prove nothing.
  const Sprite* wide = scene.sprites.Add("test/wide", 200, 100, px.data(), {0.25f, 0.0f});
  struct Case {
    const char* what;
    bool flipX, flipY;
    glm::vec3 euler, scale;
    glm::vec2 lo, hi;  // expected box around an object at the origin
  };
  // Every box follows from the plain one. The quarter turn sends (x, y) to (-y, x), so y 0..1
  // becomes x -1..0 and x -0.5..1.5 becomes y. Scaling by 2 and 3 gives x -1..3 and y 0..3.
  const Case cases[] = {
      {"plain", false, false, {0, 0, 0}, {1, 1, 1}, {-0.5f, 0.0f}, {1.5f, 1.0f}},
      {"flipX mirrors about the pivot", true, false, {0, 0, 0}, {1, 1, 1}, {-1.5f, 0.0f}, {0.5f, 1.0f}},
      {"flipY hangs below", false, true, {0, 0, 0}, {1, 1, 1}, {-0.5f, -1.0f}, {1.5f, 0.0f}},
      {"facing left is a half turn about y", false, false, {0, 180, 0}, {1, 1, 1}, {-1.5f, 0.0f}, {0.5f, 1.0f}},
      {"quarter turn about z", false, false, {0, 0, 90}, {1, 1, 1}, {-1.0f, -0.5f}, {0.0f, 1.5f}},
      {"scaled", false, false, {0, 0, 0}, {2, 3, 1}, {-1.0f, 0.0f}, {3.0f, 3.0f}},
  };
  for (const Case& c : cases) {
    GameObject* o = scene.world.CreateObject(c.what);
    o->transform().SetEulerAngles(c.euler);
    o->transform().SetLocalScale(c.scale);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = wide;
    r->flipX = c.flipX;
    r->flipY = c.flipY;
    const Bounds b = r->bounds();
    // Rotated corners come out of floating-point arithmetic, hence the tolerance. The case's text
    // is printed because the loop would otherwise hide which row failed.
    EXPECT_NEAR(b.min().x, c.lo.x, 1e-4) << c.what;
    EXPECT_NEAR(b.min().y, c.lo.y, 1e-4) << c.what;
    EXPECT_NEAR(b.max().x, c.hi.x, 1e-4) << c.what;
    EXPECT_NEAR(b.max().y, c.hi.y, 1e-4) << c.what;
  }
}

TEST(SpriteRenderer, ChildOfMovedParentAndMissingSprite) {
  RenderScene scene;
  GameObject* parent = scene.world.CreateObject("parent");
  GameObject* child = scene.world.CreateObject("child");
  // Passing false keeps the child's local transform as it is instead of preserving its place in
  // the world.
  child->SetParent(parent, false);
  child->transform().SetLocalPosition({1, 0, 0});
  // The parent moves after the child is placed, so the box is right only if it uses the parent's
  // current position: 10 + 1 = 11.
  parent->transform().SetPosition({10, 5, 0});
  auto* r = child->AddComponent<SpriteRenderer>();
  r->sprite = scene.square;
  EXPECT_NEAR(r->bounds().center.x, 11.0f, 1e-5);
  EXPECT_NEAR(r->bounds().extents.x, 0.5f, 1e-5);
  // Emptied first, so the name found below can only come from the failed lookup.
  LogRing::Clear();
  EXPECT_FALSE(r->SetSprite("fighter/nobody/idle_0"));
  EXPECT_TRUE(LogRing::Contains("fighter/nobody/idle_0"));
  EXPECT_EQ(r->sprite, scene.square);  // the last good sprite stays
  r->sprite = nullptr;
  // A renderer without a sprite still answers, with extents of exactly zero, so no tolerance is
  // needed.
  EXPECT_EQ(r->bounds().extents, glm::vec3(0.0f));
}

// Bounds are kept between reads: each change they depend on, read right after the last read,
// shows at once, and a copy made from a renderer already read works out its own.
TEST(SpriteRenderer, KeptBoundsFollowEveryChange) {
  RenderScene scene;
  auto px = SolidPixels(200, 100, 255, 255, 255);
  // With the pivot in the corner, a flip moves the box entirely to the other side: x 10..12
  // becomes 8..10.
  const Sprite* wide = scene.sprites.Add("test/wide", 200, 100, px.data(), {0.0f, 0.0f});
  GameObject* parent = scene.world.CreateObject("parent");
  GameObject* child = scene.world.CreateObject("child");
  child->SetParent(parent, false);
  auto* r = child->AddComponent<SpriteRenderer>();
  r->sprite = scene.square;
  struct Step {
    const char* what;
    std::function<void()> change;
    glm::vec2 lo, hi;
  };
  // The steps add up, so their order matters and each box includes all changes before it. When the
  // parent doubles in x, the flipped sprite's local -2..0 becomes -4..0 and lands at 6..10. Moving
  // to the root drops both the parent's offset and its scale, which leaves -2..0.
  const Step steps[] = {
      {"square at the origin", [] {}, {-0.5f, -0.5f}, {0.5f, 0.5f}},
      {"parent moves", [&] { parent->transform().SetPosition({10, 5, 0}); }, {9.5f, 4.5f}, {10.5f, 5.5f}},
      {"sprite changes", [&] { r->sprite = wide; }, {10.0f, 5.0f}, {12.0f, 6.0f}},
      {"flipX", [&] { r->flipX = true; }, {8.0f, 5.0f}, {10.0f, 6.0f}},
      {"flipY", [&] { r->flipY = true; }, {8.0f, 4.0f}, {10.0f, 5.0f}},
      {"parent scales", [&] { parent->transform().SetLocalScale({2, 1, 1}); }, {6.0f, 4.0f}, {10.0f, 5.0f}},
      {"child re-parented to the root", [&] { child->SetParent(nullptr, false); }, {-2.0f, -1.0f}, {0.0f, 0.0f}},
  };
  // The read at the end of each round leaves a kept box behind for the next change to outdate. The
  // first step changes nothing and only fills it.
  for (const Step& s : steps) {
    s.change();
    const Bounds b = r->bounds();
    EXPECT_NEAR(b.min().x, s.lo.x, 1e-4) << s.what;
    EXPECT_NEAR(b.min().y, s.lo.y, 1e-4) << s.what;
    EXPECT_NEAR(b.max().x, s.hi.x, 1e-4) << s.what;
    EXPECT_NEAR(b.max().y, s.hi.y, 1e-4) << s.what;
  }
  // The original has just been read as x -2..0. The copy keeps both flips and stands at x = 3, so
  // its own box ends at 3, while a box carried over would end at 0.
  GameObject* copy = scene.world.Instantiate(*child, {3, 3, 0}, glm::quat(1, 0, 0, 0));
  EXPECT_NEAR(copy->GetComponent<SpriteRenderer>()->bounds().max().x, 3.0f, 1e-4);
}

TEST(SpriteLibrary, PacksWithoutOverlapAndKeepsFirstOfADuplicateName) {
  SpriteLibrary lib;
  // One buffer serves all twenty sprites: each is 700 wide and reads only its first 300 - i * 10
  // rows.
  auto big = SolidPixels(700, 300, 10, 20, 30);
  std::vector<const Sprite*> placed;
  for (int i = 0; i < 20; ++i)
    placed.push_back(lib.Add("s" + std::to_string(i), 700, 300 - i * 10, big.data()));
  EXPECT_GT(lib.pageCount(), 1);  // 20 shelves' worth does not fit one page
  // Starting j after i visits each pair once. The pointers were collected while the library was
  // still growing, so they must stay valid across later calls to Add.
  for (std::size_t i = 0; i < placed.size(); ++i)
    for (std::size_t j = i + 1; j < placed.size(); ++j) {
      const Sprite& a = *placed[i];
      const Sprite& b = *placed[j];
      if (a.page != b.page) continue;
      const int pad = SpriteLibrary::kPadding;
      // Each sprite is widened by its padding on both sides, and the widened boxes must be
      // separate along at least one axis. Neighbours therefore stand at least 2 * kPadding pixels
      // apart.
      const bool apart = a.px + a.pw + pad <= b.px - pad || b.px + b.pw + pad <= a.px - pad ||
                         a.py + a.ph + pad <= b.py - pad || b.py + b.ph + pad <= a.py - pad;
      EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
    }
  // The padding repeats the edge: the pixel left of a sprite is its own first column.
  const Sprite& s = *placed[0];
  const AtlasPage& page = lib.page(s.page);
  // The low byte of a packed pixel is red, which is 10 throughout the big buffer.
  EXPECT_EQ(page.PendingPixel(s.px - 1, s.py) & 0xFF, 10u);

  LogRing::Clear();
  auto other = SolidPixels(4, 4, 0, 0, 0);
  // A repeated name returns the first sprite, even though the size and pixels differ this time,
  // and leaves a note in the log.
  EXPECT_EQ(lib.Add("s0", 4, 4, other.data()), placed[0]);
  EXPECT_TRUE(LogRing::Contains("added twice"));
  EXPECT_EQ(lib.Add("empty", 0, 4, other.data()), nullptr);
  // A silhouette is white with the sprite's alpha.
  auto half = SolidPixels(8, 8, 40, 50, 60, 128);
  const Sprite* h = lib.Add("half", 8, 8, half.data());
  const Sprite* w = lib.Silhouette(*h);
  // The silhouette is a sprite of its own, so its page is looked up from w and not assumed to be
  // the page of h.
  const AtlasPage& wp = lib.page(w->page);
  EXPECT_EQ(wp.PendingPixel(w->px, w->py), 0x80FFFFFFu);
}

TEST(SpriteLibrary, ArtImagesKeepTheirPivotAndScale) {
  SpriteLibrary lib;
  art::Image feet;  // an anchor on the bottom edge, as fighter frames have
  feet.width = 90;
  feet.height = 180;
  feet.pixels.assign(90 * 180, art::PackRgba({1, 0, 0, 1}));
  // An image counts its pivot from the top, so 1.0 is the bottom edge. The raw-pixel Add counts
  // from the bottom, where 0.0 means the same edge.
  feet.pivot = {0.5f, 1.0f};
  feet.pixelsPerUnit = 90.0f;
  const Sprite* s = lib.Add("fighter/test/Idle/0", feet);
  ASSERT_NE(s, nullptr);
  // 90 by 180 pixels at 90 per unit make a rectangle 1 wide and 2 high, with its lower edge at y =
  // 0.
  EXPECT_EQ(s->localRect(), (Rect{-0.5f, 0.0f, 1.0f, 2.0f}));  // stands on its origin
  const AtlasPage& page = lib.page(s->page);
  EXPECT_EQ(page.PendingPixel(s->px, s->py) & 0xFF, 255u);
  art::Image broken;
  broken.width = 4;
  broken.height = 4;  // no pixels
  EXPECT_EQ(lib.Add("broken", broken), nullptr);
  // The particles' dot is made once when the art has none.
  const Sprite* dot = lib.GlowDot();
  // The dot is stored under its fixed name, so a lookup and a second request both return the same
  // sprite.
  EXPECT_EQ(lib.Find(SpriteLibrary::kGlowDot), dot);
  EXPECT_EQ(lib.GlowDot(), dot);
  EXPECT_EQ(dot->size(), glm::vec2(1.0f));
}

}  // namespace
}  // namespace tempest::engine
