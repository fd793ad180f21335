#include "engine/render/art/art_feed.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <future>
#include <map>
#include <memory>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/renderer_system.h"
#include "engine/render/sprite_library.h"

namespace tempest::engine::art {
namespace {

Image Solid(int size, glm::vec4 colour) {
  Image img;
  img.width = img.height = size;
  img.pixels.assign(static_cast<std::size_t>(size) * size, PackRgba(colour));
  return img;
}

// Keeps what reaches each texture: its pixels as the last update left them.
class TextureRecorder : public NullRenderBackend {
 public:
  explicit TextureRecorder(std::map<TextureId, std::vector<std::uint32_t>>& textures) : textures_(textures) {}
  TextureId CreateTexture(int w, int h, const std::uint8_t* rgba) override {
    const TextureId id = NullRenderBackend::CreateTexture(w, h, rgba);
    widths_[id] = w;
    textures_[id].assign(static_cast<std::size_t>(w) * h, 0);
    return id;
  }
  void UpdateTexture(TextureId t, int x, int y, int w, int h, const std::uint8_t* rgba) override {
    std::vector<std::uint32_t>& px = textures_[t];
    for (int row = 0; row < h; ++row)
      std::memcpy(&px[static_cast<std::size_t>(y + row) * widths_[t] + x], rgba + static_cast<std::size_t>(row) * w * 4, w * 4);
  }
  std::uint32_t At(TextureId t, int x, int y) { return textures_[t][static_cast<std::size_t>(y) * widths_[t] + x]; }

 private:
  std::map<TextureId, std::vector<std::uint32_t>>& textures_;
  std::map<TextureId, int> widths_;
};

class ArtFeedTest : public ::testing::Test {
 protected:
  ArtFeedTest() {
    LogRing::SetEcho(false);
    art_.AddGroup("red", {"red/"}, [this](ArtLibrary::ImageMap& out) {
      ++redRuns_;
      out["red/a"] = Solid(4, {1, 0, 0, 1});
      out["red/b"] = Solid(2, {1, 0, 0, 0.5f});
    });
  }
  ~ArtFeedTest() override { LogRing::SetEcho(true); }

  ArtLibrary art_;
  SpriteLibrary sprites_;
  int redRuns_ = 0;
};

TEST_F(ArtFeedTest, AGroupIsPaintedOnItsFirstPictureAndTheAtlasKeepsNoColourOnceUploaded) {
  ArtFeed feed(art_, sprites_);
  EXPECT_TRUE(sprites_.Knows("red/a"));
  EXPECT_EQ(redRuns_, 0);  // knowing a name paints nothing
  const Sprite* a = sprites_.Find("red/a");
  ASSERT_NE(a, nullptr);
  EXPECT_NE(sprites_.Find("red/b"), nullptr);
  EXPECT_EQ(sprites_.Find("red/none"), nullptr);  // the group is painted: no second run for it
  EXPECT_EQ(redRuns_, 1);
  EXPECT_EQ(sprites_.Find("blue/a"), nullptr);
  EXPECT_FALSE(sprites_.Knows("blue/a"));

  std::map<TextureId, std::vector<std::uint32_t>> first, second;
  {
    World world;
    auto& renderer = world.AddSystem<RendererSystem>(std::make_unique<TextureRecorder>(first), &sprites_);
    renderer.Draw();
    EXPECT_FALSE(sprites_.page(a->page).dirty());  // handed over and freed
    EXPECT_EQ(first.begin()->second[static_cast<std::size_t>(a->py) * sprites_.page(a->page).width + a->px],
              PackRgba({1, 0, 0, 1}));
    // A silhouette made after the upload comes from the kept alpha, not the freed colour.
    const Sprite* half = sprites_.Find("red/b");
    const Sprite* white = sprites_.Silhouette(*half);
    EXPECT_EQ(sprites_.page(white->page).PendingPixel(white->px, white->py), PackRgba({1, 1, 1, 0.5f}));
    renderer.Draw();
  }
  // A renderer made after the first has gone has everything painted again into its textures.
  World world;
  auto& renderer = world.AddSystem<RendererSystem>(std::make_unique<TextureRecorder>(second), &sprites_);
  EXPECT_EQ(redRuns_, 2);
  renderer.Draw();
  EXPECT_EQ(second.begin()->second, first.begin()->second);
}

TEST_F(ArtFeedTest, ASpriteAskedForWhileItsGroupPaintsOnAWorkerWaitsForIt) {
  std::promise<void> go;
  std::shared_future<void> released = go.get_future().share();
  art_.AddGroup("slow", {"slow/"}, [released](ArtLibrary::ImageMap& out) {
    released.wait();
    out["slow/a"] = Solid(3, {0, 1, 0, 1});
  });
  ArtFeed feed(art_, sprites_);
  feed.PaintAhead({"slow", "slow", "nobody"});
  EXPECT_TRUE(LogRing::Contains("no group named nobody"));
  EXPECT_FALSE(feed.Ready());
  EXPECT_FALSE(feed.Painted("slow"));
  std::thread release([&go] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    go.set_value();
  });
  const Sprite* a = sprites_.Find("slow/a");  // waits for the worker rather than painting twice
  release.join();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->pw, 3);
  EXPECT_TRUE(feed.Painted("slow"));
  EXPECT_TRUE(feed.Ready());
  EXPECT_EQ(sprites_.spriteCount(), 1);
}

TEST_F(ArtFeedTest, AFeedGoneLeavesTheLibraryWithoutASource) {
  {
    ArtFeed feed(art_, sprites_);
    feed.PaintAhead({"red"});
  }  // waits for its worker, whose pictures are dropped
  EXPECT_EQ(sprites_.Find("red/a"), nullptr);
  EXPECT_FALSE(sprites_.Knows("red/a"));
  // Refilling a sprite from a picture of another size is refused.
  const Sprite* dot = sprites_.GlowDot();
  EXPECT_FALSE(sprites_.Refill(dot->name, Solid(5, {1, 1, 1, 1})));
  EXPECT_TRUE(LogRing::Contains("cannot be refilled"));
}

}  // namespace
}  // namespace tempest::engine::art
