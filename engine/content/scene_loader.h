#pragma once
// Scenes from content: assets/scenes/<name>.json holds a scene's root objects, each inline or an
// instance of a template with overrides. The project settings' build list gives the scenes'
// build positions; every scene file is loadable by its name.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace tempest::engine {

class AssetCache;
class World;

/// The file of the scene called `name` ("scenes/1_GameScene.json").
std::string SceneFilePath(std::string_view name);

/// The detached roots of the scene file at `path`, references between them resolved. Errors
/// are reported the first time a file is read; later builds of the same file stay quiet.
std::vector<std::unique_ptr<GameObject>> ReadSceneRoots(AssetCache& cache, std::string_view path);

/// Builds the scene file at `path` into the scene `world` is loading (a SceneBuilder's body).
void BuildSceneFromFile(World& world, AssetCache& cache, std::string_view path);

/// Sets `world`'s build list from the project settings and registers a builder for every
/// scene of the build list and every file under scenes/. `cache` must outlive `world`.
void RegisterContentScenes(World& world, AssetCache& cache);

}  // namespace tempest::engine
