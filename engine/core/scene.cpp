/*
 * Defines the destructor where GameObject is included, since destroying the roots needs it.
 */
#include "engine/core/scene.h"

#include "engine/core/game_object.h"

namespace tempest::engine {

Scene::~Scene() = default;

}  // namespace tempest::engine
