#pragma once
// Render's part of content: the drawing components templates and scenes may hold, and the check
// that sprite names in content exist in the sprite library.

namespace tempest::engine {

class ContentRegistry;

/// Registers SpriteRenderer, Camera and ParticleSystem, and checks sprite names against the
/// current sprite library once there is one.
void RegisterRenderContent(ContentRegistry& registry);

}  // namespace tempest::engine
