/*
 * Tells the content registry which drawing components it can build and how to check a sprite name.
 */
#include "engine/render/render_content.h"

#include "engine/content/content_registry.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"

namespace tempest::engine {

void RegisterRenderContent(ContentRegistry& registry) {
  registry.RegisterComponent<SpriteRenderer>();
  registry.RegisterComponent<Camera>();
  registry.RegisterComponent<ParticleSystem>();
  registry.SetNameCheck(NamedRefKind::Sprite, [](std::string_view name) {
    // Known is enough: a check of names never paints pictures.
    const SpriteLibrary* library = SpriteLibrary::Current();
    // The library is looked up at each check, so names pass freely until one is current.
    return !library || library->Knows(name);
  });
}

}  // namespace tempest::engine
