#include <gtest/gtest.h>

#include "tests/engine/render/render_fixture.h"

namespace tempest::engine {
namespace {

using testing::RenderScene;

class InvisibleCounter : public ComponentOf<InvisibleCounter> {
 public:
  static constexpr const char* kTypeName = "InvisibleCounter";
  int calls = 0;
  bool destroyOnInvisible = false;
  void OnBecameInvisible() override {
    ++calls;
    if (destroyOnInvisible) world()->Destroy(&gameObject());
  }
};

TEST(Visibility, LeavingEveryViewCallsOnceAndOnlyAfterBeingSeen) {
  RenderScene scene;  // main camera sees x in about [-8.9, 8.9]
  SpriteRenderer* r = scene.AddSquare("shot", {0, 0});
  auto* counter = r->gameObject().AddComponent<InvisibleCounter>();
  SpriteRenderer* offscreen = scene.AddSquare("bornOutside", {50, 0});
  auto* neverSeen = offscreen->gameObject().AddComponent<InvisibleCounter>();

  scene.Step();
  EXPECT_TRUE(r->isVisible());
  r->transform().SetPosition({20, 0, 0});
  scene.Step(3);
  EXPECT_EQ(counter->calls, 1);
  EXPECT_FALSE(r->isVisible());
  EXPECT_EQ(neverSeen->calls, 0);

  // A second camera looking over there keeps it visible when it comes back and moves on.
  GameObject* side = scene.world.CreateObject("side");
  side->transform().SetPosition({30, 0, -10});
  side->AddComponent<Camera>()->depth = 1;
  r->transform().SetPosition({5, 0, 0});
  scene.Step();
  r->transform().SetPosition({25, 0, 0});  // out of the main view, inside the side one
  scene.Step();
  EXPECT_EQ(counter->calls, 1);
  r->transform().SetPosition({100, 0, 0});
  scene.Step();
  EXPECT_EQ(counter->calls, 2);
}

TEST(Visibility, HiddenRenderersAreForgottenAndCallbacksMayDestroy) {
  RenderScene scene;
  SpriteRenderer* r = scene.AddSquare("a", {0, 0});
  auto* counter = r->gameObject().AddComponent<InvisibleCounter>();
  scene.Step();
  r->SetEnabled(false);
  r->transform().SetPosition({40, 0, 0});
  scene.Step();
  EXPECT_EQ(counter->calls, 0);  // switching a renderer off is not leaving the view

  SpriteRenderer* b = scene.AddSquare("b", {0, 0});
  auto* killer = b->gameObject().AddComponent<InvisibleCounter>();
  killer->destroyOnInvisible = true;
  Ref<GameObject> ref(&b->gameObject());
  scene.Step();
  b->transform().SetPosition({0, 40, 0});
  scene.Step();
  EXPECT_FALSE(ref);
  scene.Step();  // nothing left behind in the renderer list
  EXPECT_EQ(scene.system->stats().quads, 0);
}

}  // namespace
}  // namespace tempest::engine
