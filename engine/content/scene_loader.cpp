/*
 * Turns scene files into live scenes. RegisterContentScenes gives the world one builder per scene
 * name; when a builder runs, it reads the file through the cache into detached roots and hands
 * them to the world. Nothing is built at registration, so a bad scene file shows up only when its
 * scene is read. A file that can't be used yields no roots, and the scene is then empty.
 */
#include "engine/content/scene_loader.h"

#include <filesystem>
#include <set>

#include "engine/content/asset_cache.h"
#include "engine/content/object_tree_reader.h"
#include "engine/content/project_settings.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace tempest::engine {
std::string SceneFilePath(std::string_view name) { return "scenes/" + std::string(name) + ".json"; }

std::vector<std::unique_ptr<GameObject>> ReadSceneRoots(AssetCache& cache, std::string_view rawPath) {
  std::vector<std::unique_ptr<GameObject>> roots;
  const std::string path = AssetCache::NormalizePath(rawPath);
  if (path.empty()) {
    Log("Scene path \"" + std::string(rawPath) + "\" is not a JSON file under the content root");
    return roots;
  }
  // Rebuilding a scene (every load does) must not report its errors again.
  const bool firstRead = cache.MarkReported(path);
  // Without a sink on later reads, the same checks run but their findings go nowhere.
  ContentIssues issues(path, firstRead ? &cache.errorSink() : nullptr);
  bool missing = false;
  const AssetCache::Json* doc = cache.ReadFile(path, &missing);
  if (missing && firstRead) Log("Scene file " + path + " is missing; the scene is empty");
  if (!doc) return roots;
  if (!doc->is_object() || doc->value("type", std::string()) != "Scene") {
    issues.Add("/type", "expected a scene file: an object with \"type\": \"Scene\"");
    return roots;
  }
  for (auto it = doc->begin(); it != doc->end(); ++it)
    if (it.key() != "type" && it.key() != "objects")
      issues.Add("/" + it.key(), "unknown member \"" + it.key() + "\" (a scene has \"type\" and \"objects\")");
  auto objects = doc->find("objects");
  if (objects == doc->end() || !objects->is_array()) {
    issues.Add("/objects", "expected the array of the scene's root objects");
    return roots;
  }
  // One reader serves all the roots, since it gathers the references of the whole file until
  // ResolveRefs.
  ObjectTreeReader reader(issues, cache);
  std::vector<GameObject*> raw;
  for (std::size_t i = 0; i < objects->size(); ++i)
    if (auto o = reader.ReadEntry((*objects)[i], "/objects/" + std::to_string(i))) {
      // The plain pointer stays valid when the owner moves into the list: only the unique_ptr
      // moves, not the object.
      raw.push_back(o.get());
      roots.push_back(std::move(o));
    }
  // References can name objects in later roots, so they are bound after the loop. The component
  // checks follow because they may look at bound references.
  reader.ResolveRefs(raw);
  reader.CheckComponents();
  if (firstRead)
    for (GameObject* root : raw) cache.registry().CheckTree(*root, issues);
  return roots;
}

void BuildSceneFromFile(World& world, AssetCache& cache, std::string_view path) {
  // The roots join the scene being loaded, which wakes them once it is complete.
  for (auto& root : ReadSceneRoots(cache, path)) world.Adopt(std::move(root));
}

void RegisterContentScenes(World& world, AssetCache& cache) {
  const ProjectSettings& project = cache.project();
  // The set merges the build list with the files found, so a scene in both is registered once.
  std::set<std::string> names(project.buildScenes.begin(), project.buildScenes.end());
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::path(cache.root()) / "scenes";
  // With the error code, a folder that can't be opened gives an empty loop instead of an
  // exception, and the build list's scenes are still registered.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".json") names.insert(entry.path().stem().string());
  for (const std::string& name : names)
    world.scenes().RegisterScene(name, [&cache, path = SceneFilePath(name)](World& w, Scene&) {
      BuildSceneFromFile(w, cache, path);
    });
  // The build list is passed in the project's own order, not the set's sorted one, because
  // positions in it are the build positions.
  world.scenes().SetBuildList(project.buildScenes);
}

}  // namespace tempest::engine
