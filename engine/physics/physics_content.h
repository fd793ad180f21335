#pragma once
// Physics's part of content: the components templates and scenes may hold, and the project's
// layer table taken from assets/project.json.

namespace tempest::engine {

class ContentRegistry;
class ProjectSettings;

/// Registers Rigidbody2D, BoxCollider2D and CircleCollider2D.
void RegisterPhysicsContent(ContentRegistry& registry);
/// Makes the loaded project's layers, matrix and tags the ones LayerMask and new physics
/// worlds use (call once at start-up, before the first PhysicsWorld).
void ApplyProjectPhysics(const ProjectSettings& project);

}  // namespace tempest::engine
