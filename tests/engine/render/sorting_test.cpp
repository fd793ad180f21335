/*
 * Checks the order in which renderers reach the backend, how that order limits batching, and what
 * a camera leaves out. Sprites carry a number in their red channel, and OrderBackend reads it back
 * from the vertices, so a frame's drawing order becomes a plain list of ints. Tests that care
 * about batches or culling use the default backend's call list and the system's stats instead.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "engine/render/sorting_layers.h"
#include "tests/engine/render/render_fixture.h"

namespace tempest::engine {
namespace {

using testing::RenderScene;

// Records the red byte of each quad in the order the backend receives them.
class OrderBackend : public NullRenderBackend {
 public:
  // The vector belongs to the caller and must outlive the scene, which owns this backend. The
  // tests therefore declare it before the scene.
  explicit OrderBackend(std::vector<int>* out) : out_(out) {}
  void BeginFrame() override {
    NullRenderBackend::BeginFrame();
    // Keeps the list to the latest frame, so tests can step repeatedly and compare afresh.
    out_->clear();
  }
  void DrawTriangles(TextureId texture, BlendMode blend, const Vertex* v, int vertexCount,
                     const int* indices, int indexCount, const Rect* clip) override {
    NullRenderBackend::DrawTriangles(texture, blend, v, vertexCount, indices, indexCount, clip);
    // A quad is two triangles, six indices, and its first vertex is enough to identify it. A batch
    // of 12 indices yields two entries, from indices 0 and 6.
    for (int i = 0; i < indexCount; i += 6) out_->push_back(v[indices[i]].r);
  }

 private:
  std::vector<int>* out_;
};

// The test sprite is white, so the tint's red byte reaches the vertices unchanged.
Color Tag(int n) { return Color::FromBytes(n, 0, 0); }

TEST(RenderSorting, LayerThenOrderThenCreation) {
  std::vector<int> drawn;
  RenderScene scene(std::make_unique<OrderBackend>(&drawn));
  // Made in an order that differs from the drawing order on purpose.
  scene.AddSquare("effect", {0, 0}, "Effect", -5, Tag(50));
  scene.AddSquare("charHigh", {0, 0}, "Character", 3, Tag(40));
  scene.AddSquare("charLowA", {0, 0}, "Character", 1, Tag(20));
  // Order 100 does not lift it over other layers, because the layer is compared first. For the
  // same reason the Effect square is drawn last despite its order of -5.
  scene.AddSquare("background", {0, 0}, "Background", 100, Tag(10));
  scene.AddSquare("charLowB", {0, 0}, "Character", 1, Tag(30));  // same key, made later
  scene.Step();
  EXPECT_EQ(drawn, (std::vector<int>{10, 20, 30, 40, 50}));
  // Same texture and blend all the way: one draw call for the whole camera.
  auto& backend = static_cast<OrderBackend&>(scene.system->backend());
  EXPECT_EQ(backend.drawCalls, 1);
}

TEST(RenderSorting, ChangingLayerOrOrderAtRunTimeResorts) {
  std::vector<int> drawn;
  RenderScene scene(std::make_unique<OrderBackend>(&drawn));
  SpriteRenderer* a = scene.AddSquare("a", {0, 0}, "Default", 0, Tag(1));
  SpriteRenderer* b = scene.AddSquare("b", {0, 0}, "Default", 0, Tag(2));
  scene.Step();
  EXPECT_EQ(drawn, (std::vector<int>{1, 2}));
  // Now a follows b although it was made first: creation order merely breaks ties.
  a->sortingOrder = 1;
  scene.Step();
  EXPECT_EQ(drawn, (std::vector<int>{2, 1}));
  // The later layer outweighs a's higher order, so b is on top again.
  b->SetSortingLayerID(SortingLayers::IdOf("Effect"));
  EXPECT_EQ(b->sortingLayerName(), "Effect");
  scene.Step();
  EXPECT_EQ(drawn, (std::vector<int>{1, 2}));
}

TEST(RenderSorting, UnknownLayerFallsBackToDefaultAndLogs) {
  RenderScene scene;
  LogRing::Clear();
  SpriteRenderer* r = scene.AddSquare("a", {0, 0}, "NoSuchLayer");
  EXPECT_EQ(r->sortingLayerName(), "Default");
  EXPECT_TRUE(LogRing::Contains("NoSuchLayer"));
}

TEST(RenderSorting, AdditiveRunsSplitBatchesOnlyWhereTheOrderNeedsIt) {
  RenderScene scene;
  scene.AddSquare("a", {0, 0}, "Default", 0);
  scene.AddSquare("b", {0, 0}, "Default", 1)->SetMaterial("Particles/Additive");
  scene.AddSquare("c", {0, 0}, "Default", 2);
  scene.AddSquare("d", {0, 0}, "Default", 3);
  scene.Step();
  auto& backend = static_cast<NullRenderBackend&>(scene.system->backend());
  // The additive square lies between a and c in the order, so those two cannot share a call even
  // though their state matches. Merging them would draw b too early or too late.
  ASSERT_EQ(backend.calls.size(), 3u);
  EXPECT_EQ(backend.calls[0].blend, BlendMode::Alpha);
  EXPECT_EQ(backend.calls[1].blend, BlendMode::Additive);
  EXPECT_EQ(backend.calls[2].indexCount, 12);  // c and d together
}

TEST(RenderSorting, CameraCullingMaskAndViewSkipRenderers) {
  RenderScene scene;
  scene.AddSquare("inView", {0, 0});
  scene.AddSquare("farAway", {100, 0});
  SpriteRenderer* ui = scene.AddSquare("ui", {0, 0});
  ui->gameObject().SetLayer(5);
  // Clears bit 5, the GameObject layer set above. That layer is separate from the sorting layer,
  // which plays no part in culling here.
  scene.camera->cullingMask = ~(1u << 5);
  scene.Step();
  EXPECT_EQ(scene.system->stats().quads, 1);
  // Two different reasons add to one counter: farAway is outside the view and ui is masked out.
  EXPECT_EQ(scene.system->stats().culled, 2);
}

}  // namespace
}  // namespace tempest::engine
