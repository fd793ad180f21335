#pragma once
// Small glue between our types and Box2D's, for the physics module's own sources only.
#include <box2d/box2d.h>
#include <glm/glm.hpp>

#include "engine/physics/collider_2d.h"

namespace tempest::engine {

inline b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }
inline glm::vec2 ToGlm(const b2Vec2& v) { return {v.x, v.y}; }

/// The collider a fixture belongs to (each collider is exactly one fixture).
inline Collider2D* ColliderOf(b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

}  // namespace tempest::engine
