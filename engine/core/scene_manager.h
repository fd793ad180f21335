#pragma once
// SceneManager: loads scenes by name or build position, replacing or added, at once or over
// frames, and unloads them. A load asked for during a frame takes effect at its end.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"

namespace tempest::engine {

class World;

/// Builds a scene's root objects; the content loader registers one per scene file.
using SceneBuilder = std::function<void(World&, Scene&)>;

enum class LoadSceneMode { Single, Additive };

/// Progress of a load over frames.
struct SceneLoad {
  std::string scene;
  float progress = 0.0f;
  bool isDone = false;
};

class SceneManager {
 public:
  explicit SceneManager(World& world);
  ~SceneManager();

  /// Makes a scene loadable by name.
  void RegisterScene(std::string name, SceneBuilder builder);
  /// The scenes loadable by build position, in order.
  void SetBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }
  const std::vector<std::string>& buildList() const { return buildList_; }
  bool HasScene(std::string_view name) const;

  /// Loads now, or at the end of the frame when asked during one. Unknown names are logged.
  void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  /// Loads over the next frames; progress rises to 1 and isDone turns true when it is in.
  std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name,
                                            LoadSceneMode mode = LoadSceneMode::Single);
  /// Removes a loaded scene and its objects (at the end of the frame when asked during one).
  void UnloadScene(std::string_view name);

  /// The scene new objects go into: the last one loaded in Single mode.
  Scene* activeScene() const { return active_; }
  Scene* GetScene(std::string_view name) const;
  /// Loaded scenes, the persistent one first once it holds anything.
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  /// The scene of objects that survive loads.
  Scene& persistent();
  /// The active scene, made (empty, "Untitled") when none is loaded yet.
  Scene& ActiveOrDefault();

  /// Applies the loads and unloads asked for during the frame (the frame's last step).
  void ProcessRequests();
  /// Destroys every scene (world shutdown).
  void Clear();

 private:
  struct Request {
    std::string name;
    LoadSceneMode mode;
    bool unload;
    std::shared_ptr<SceneLoad> progress;
    int framesLeft;
  };
  void Apply(const Request& r);
  void Load(const std::string& name, LoadSceneMode mode);
  void Unload(Scene& scene);
  int BuildIndexOf(std::string_view name) const;

  World& world_;
  std::map<std::string, SceneBuilder, std::less<>> builders_;
  std::vector<std::string> buildList_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;
  std::vector<Request> requests_;
};

}  // namespace tempest::engine
