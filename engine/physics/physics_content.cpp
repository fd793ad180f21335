/*
 * Connects physics to content loading: one call makes the three component types known to a
 * registry, the other converts loaded project values into PhysicsSettings and stores them as the
 * shared project settings.
 */
#include "engine/physics/physics_content.h"

#include "engine/content/content_registry.h"
#include "engine/content/project_settings.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody_2d.h"

namespace tempest::engine {

void RegisterPhysicsContent(ContentRegistry& registry) {
  registry.RegisterComponent<Rigidbody2D>();
  registry.RegisterComponent<BoxCollider2D>();
  registry.RegisterComponent<CircleCollider2D>();
}

void ApplyProjectPhysics(const ProjectSettings& project) {
  PhysicsSettings::SetProject(PhysicsSettings::FromProject(project));
}

}  // namespace tempest::engine
