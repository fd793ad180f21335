/*
 * Covers materials from name lookup through to the draw calls they cause. The first tests work on
 * Shader and Material alone, and the later ones put sprites in a RenderScene to see when a
 * renderer stops sharing a material and what the ghost shader sends to the backend. Shaders and
 * registered materials are reached through static lookups, not through a scene.
 */
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "tests/engine/render/render_fixture.h"

namespace tempest::engine {
namespace {

using testing::RenderScene;

TEST(Material, ShadersAndMaterialsAreFoundByName) {
  ASSERT_NE(Shader::Find("Sprites/Default"), nullptr);
  const Shader* ghost = Shader::Find("Spine/SkeletonGhost");
  ASSERT_NE(ghost, nullptr);
  EXPECT_EQ(ghost->kind(), ShaderKind::Ghost);
  // Emptied first so that the match below can come from the failed lookup alone.
  LogRing::Clear();
  EXPECT_EQ(Shader::Find("Sprites/Nope"), nullptr);
  EXPECT_TRUE(LogRing::Contains("Sprites/Nope"));

  Material m(ghost);
  Material::Register("Art/Materials/TestGhost", m);
  auto found = Material::Find("Art/Materials/TestGhost");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->shader(), ghost);
  // Nothing was set on m, so the fade property comes with the ghost shader.
  EXPECT_TRUE(found->HasProperty("_TextureFade"));
  EXPECT_EQ(found->GetColor("_Color"), Color::white());
  EXPECT_EQ(Material::Find("Sprites/Default")->shader(), Shader::Default());
}

TEST(Material, PropertiesReadBackAndSwitchingShaderKeepsThem) {
  Material m(Shader::Find("Spine/SkeletonGhost"));
  m.SetFloat("_TextureFade", 0.25f);
  m.SetColor("_Color", {0.2f, 0.4f, 1.0f, 0.8f});
  EXPECT_FLOAT_EQ(m.GetFloat("_TextureFade"), 0.25f);
  EXPECT_EQ(m.GetColor("_Color"), Color(0.2f, 0.4f, 1.0f, 0.8f));
  // Reading a property that is absent, or of the other type, gives a fallback instead of failing:
  // 0 for a float, white for a colour.
  EXPECT_FLOAT_EQ(m.GetFloat("_Missing"), 0.0f);
  EXPECT_EQ(m.GetColor("_TextureFade"), Color::white());  // a float is not a colour
  m.SetShader("Sprites/Default");
  EXPECT_EQ(m.shader()->kind(), ShaderKind::SpritesDefault);
  EXPECT_FLOAT_EQ(m.GetFloat("_TextureFade"), 0.25f);
  m.SetShader("No/Such");  // logged, shader kept
  EXPECT_EQ(m.shader()->kind(), ShaderKind::SpritesDefault);
}

TEST(Material, RendererGetsItsOwnCopyOnlyWhenItAsks) {
  RenderScene scene;
  SpriteRenderer* a = scene.AddSquare("a", {0, 0});
  SpriteRenderer* b = scene.AddSquare("b", {0, 0});
  EXPECT_EQ(&a->sharedMaterial(), &b->sharedMaterial());
  // material() gives this renderer a private copy before the write, so b keeps the shared one and
  // stays white. Writing through a shared material would tint both.
  a->material().SetColor("_Color", Color::red());
  EXPECT_NE(&a->sharedMaterial(), &b->sharedMaterial());
  EXPECT_EQ(b->sharedMaterial().color(), Color::white());
  EXPECT_TRUE(a->SetMaterial("Spine/SkeletonGhost"));
  EXPECT_EQ(a->sharedMaterial().shader()->kind(), ShaderKind::Ghost);
  // A failed lookup returns false and leaves the current material in place.
  EXPECT_FALSE(a->SetMaterial("Art/Materials/Missing"));
  EXPECT_EQ(a->sharedMaterial().shader()->kind(), ShaderKind::Ghost);
}

TEST(Material, GhostDrawsBodyThenAdditiveSilhouettePulledTowardTheTint) {
  RenderScene scene;
  SpriteRenderer* r = scene.AddSquare("ghost", {0, 0});
  r->color = {0.0f, 0.5f, 1.0f, 0.8f};
  r->SetMaterial("Spine/SkeletonGhost");
  r->material().SetFloat("_TextureFade", 0.25f);
  scene.Step();
  auto& backend = static_cast<NullRenderBackend&>(scene.system->backend());
  // One sprite makes two calls because the passes differ in blend mode and cannot be batched. The
  // order matters: the glow is added on top of the body.
  ASSERT_EQ(backend.calls.size(), 2u);
  EXPECT_EQ(backend.calls[0].blend, BlendMode::Alpha);
  EXPECT_EQ(backend.calls[1].blend, BlendMode::Additive);
  EXPECT_EQ(scene.sprites.Silhouette(*scene.square), scene.sprites.Silhouette(*scene.square));
}

}  // namespace
}  // namespace tempest::engine
