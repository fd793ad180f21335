#include <gtest/gtest.h>

#include <memory>

#include "engine/render/render_backend.h"
#include "engine/render/renderer_system.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/ui/text.h"
#include "engine/ui/text_cache.h"
#include "tests/engine/ui/ui_fixture.h"

namespace tempest::engine {
namespace {

TEST(TextLayout, MeasuresWithTheFontAndBreaksLines) {
  ASSERT_TRUE(TextCache::hasFont()) << "DejaVu Sans is installed with the game's dependencies";
  TextLayout one, two, wrapped;
  TextCache::Layout("Ready Fight", 40, false, 0.0f, 1.0f, one);
  ASSERT_EQ(one.lines.size(), 1u);
  EXPECT_GT(one.width, 150.0f);
  EXPECT_LT(one.width, 300.0f);

  TextCache::Layout("Ready\nFight", 40, false, 0.0f, 1.0f, two);
  ASSERT_EQ(two.lines.size(), 2u);
  EXPECT_FLOAT_EQ(two.height, 2.0f * two.lineHeight);
  EXPECT_LT(two.width, one.width);

  // Wrapping at a width that holds about one word per line; a word wider than the line stands
  // alone rather than being cut.
  const std::string words = "Add 500 coin Supercalifragilistic";
  const float width = one.width * 0.6f;
  TextCache::Layout(words, 40, false, width, 1.0f, wrapped);
  ASSERT_GE(wrapped.lines.size(), 3u);
  for (std::size_t i = 0; i + 1 < wrapped.lines.size(); ++i) EXPECT_LE(wrapped.lines[i].width, width);
  const auto& last = wrapped.lines.back();
  EXPECT_EQ(words.substr(last.begin, last.end - last.begin), "Supercalifragilistic");
  EXPECT_GT(last.width, width);

  TextLayout bold;
  TextCache::Layout("Ready Fight", 40, true, 0.0f, 1.0f, bold);
  EXPECT_GT(bold.width, one.width);
}

// A backend that claims to draw, so texts render, and counts the textures it is given.
class CountingBackend : public NullRenderBackend {
 public:
  bool drawsPixels() const override { return true; }
  TextureId CreateTexture(int w, int h, const std::uint8_t* px) override {
    ++created;
    return NullRenderBackend::CreateTexture(w, h, px);
  }
  int created = 0;
};

TEST(TextCacheTest, RendersOnlyWhenTheTextSizeOrStyleChanges) {
  Screen::SetSize(1920, 1080);
  World world;
  auto backend = std::make_unique<CountingBackend>();
  CountingBackend* counting = backend.get();
  world.AddSystem<RendererSystem>(std::move(backend));
  UiSystem& ui = world.AddSystem<UiSystem>(world);
  GameObject* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* label = world.CreateObject("label");
  label->SetParent(canvas, false);
  label->AddComponent<RectTransform>()->sizeDelta = {600, 100};
  Text* text = label->AddComponent<Text>();
  text->SetText("0 Damage");

  const auto frames = [&](int n) { for (int i = 0; i < n; ++i) world.Step(1.0f / 60.0f); };
  frames(3);
  EXPECT_EQ(ui.texts().renderCount(), 1);
  text->color = Color::red();  // a tint: no new rendering
  text->SetText("0 Damage");
  frames(2);
  EXPECT_EQ(ui.texts().renderCount(), 1);
  text->SetText("37 Damage");
  frames(1);
  EXPECT_EQ(ui.texts().renderCount(), 2);
  text->fontSize = 48;
  frames(1);
  EXPECT_EQ(ui.texts().renderCount(), 3);
  EXPECT_EQ(counting->created, 3);
  Screen::SetSize(1280, 720);
}

// The whole path to pixels: an image and a label drawn over the picture by SDL's software
// renderer, no display needed.
TEST(UiPixels, ImagesAndTextsReachThePicture) {
  auto backend = SdlRenderBackend::Offscreen(320, 180);
  ASSERT_NE(backend, nullptr);
  SdlRenderBackend* sdl = backend.get();
  {
    World world;
    world.AddSystem<RendererSystem>(std::move(backend));
    world.AddSystem<UiSystem>(world);
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    // Canvas units are 6 per pixel here (1920 over 320).
    GameObject* bar = world.CreateObject("bar");
    bar->SetParent(canvas, false);
    auto* r = bar->AddComponent<RectTransform>();
    r->Place({0, 0}, {0, 0}, {960, 540});  // the bottom-left quarter
    Image* image = bar->AddComponent<Image>();
    image->color = Color::red();
    image->fillAmount = 0.5f;  // the left half of it: pixels x 0..79
    GameObject* label = world.CreateObject("label");
    label->SetParent(canvas, false);
    label->AddComponent<RectTransform>()->Place({1, 1}, {0, 0}, {960, 540});  // top-right quarter
    Text* text = label->AddComponent<Text>();
    text->fontSize = 300;
    text->bold = true;
    text->SetText("WWW");
    world.Step(1.0f / 60.0f);

    const auto at = [&](int x, int y) {
      std::vector<std::uint8_t> px;
      EXPECT_TRUE(sdl->ReadPixels({static_cast<float>(x), static_cast<float>(y), 1, 1}, px));
      return std::vector<int>{px[0], px[1], px[2]};
    };
    EXPECT_EQ(at(40, 135), (std::vector<int>{255, 0, 0}));  // inside the filled half
    EXPECT_EQ(at(120, 135), (std::vector<int>{0, 0, 0}));   // the empty half
    int lit = 0;
    for (int x = 160; x < 320; x += 2)
      for (int y = 0; y < 90; y += 2) lit += at(x, y)[0] > 200;
    EXPECT_GT(lit, 100) << "white letters in the top-right quarter";
  }
  Screen::SetSize(1280, 720);
}

}  // namespace
}  // namespace tempest::engine
