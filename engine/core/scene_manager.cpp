/*
 * Builds, activates and tears down scenes, either at once or through a queue that ProcessRequests
 * drains. Loads and unloads asked for during a frame are queued, and asynchronous loads are queued
 * in any case; all of them end in Load or Unload. Those two keep active_ and persistent_ in step
 * with scenes_, which owns the scenes, so the raw pointers must be cleared or moved whenever a
 * scene is erased.
 */
#include "engine/core/scene_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace tempest::engine {

SceneManager::SceneManager(World& world) : world_(world) {}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
  builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) const { return builders_.find(name) != builders_.end(); }

// Gives the first position when a name is listed twice, and -1 when it is not listed; such a scene
// can still be loaded by name.
int SceneManager::BuildIndexOf(std::string_view name) const {
  auto it = std::find(buildList_.begin(), buildList_.end(), name);
  return it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  // Checked at the time of the request, so that builders_.at() in Load finds an entry when the
  // request is applied.
  if (!HasScene(name)) {
    Log("Scene '" + std::string(name) + "' couldn't be loaded: it is not in the build");
    return;
  }
  if (world_.inFrame())
    requests_.push_back(Request{std::string(name), mode, false, nullptr, 0});
  else
    Load(std::string(name), mode);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
    Log("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
    return;
  }
  LoadScene(buildList_[static_cast<std::size_t>(buildIndex)], mode);
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  if (!HasScene(name)) {
    Log("Scene '" + std::string(name) + "' couldn't be loaded: it is not in the build");
    return nullptr;
  }
  auto progress = std::make_shared<SceneLoad>();
  progress->scene = std::string(name);
  // Two frames of progress before the scene goes in: callers see it rise, as on a phone.
  requests_.push_back(Request{std::string(name), mode, false, progress, 2});
  return progress;
}

void SceneManager::UnloadScene(std::string_view name) {
  if (world_.inFrame()) {
    // The name is looked up only when the request is applied, so a load queued earlier in the same
    // frame can be undone by it. The mode plays no part in an unload.
    requests_.push_back(Request{std::string(name), LoadSceneMode::Additive, true, nullptr, 0});
  } else if (Scene* s = GetScene(name)) {
    Unload(*s);
  }
}

Scene* SceneManager::GetScene(std::string_view name) const {
  // When a scene has been added twice under one name, the earliest in the list is found.
  for (const auto& s : scenes_)
    if (s->name_ == name) return s.get();
  return nullptr;
}

Scene& SceneManager::persistent() {
  if (!persistent_) {
    // Inserting at the front shifts the list, but the scenes are held by pointer, so active_ and
    // other Scene pointers stay valid.
    scenes_.insert(scenes_.begin(), std::make_unique<Scene>("DontDestroyOnLoad", -1));
    persistent_ = scenes_.front().get();
    persistent_->loaded_ = true;
  }
  return *persistent_;
}

Scene& SceneManager::ActiveOrDefault() {
  if (!active_) {
    scenes_.push_back(std::make_unique<Scene>("Untitled", -1));
    active_ = scenes_.back().get();
    active_->loaded_ = true;
  }
  return *active_;
}

void SceneManager::ProcessRequests() {
  std::vector<Request> pending;
  // The queue is emptied first, so requests made while these are applied wait for the next call
  // and don't disturb the loop.
  pending.swap(requests_);
  for (Request& r : pending) {
    if (r.progress && r.framesLeft > 0) {
      --r.framesLeft;
      // With framesLeft starting at 2, the first call sets 0.5 and puts the request back; the
      // second sets 1.0 and goes on to load. isDone turns true only after Load returns, so it is
      // the sign that the scene is in.
      r.progress->progress = 0.5f * static_cast<float>(2 - r.framesLeft);
      if (r.framesLeft > 0) {
        requests_.push_back(std::move(r));
        continue;
      }
    }
    Apply(r);
  }
}

void SceneManager::Apply(const Request& r) {
  if (r.unload) {
    if (Scene* s = GetScene(r.name)) Unload(*s);
    return;
  }
  Load(r.name, r.mode);
  if (r.progress) {
    r.progress->progress = 1.0f;
    r.progress->isDone = true;
  }
}

void SceneManager::Load(const std::string& name, LoadSceneMode mode) {
  if (mode == LoadSceneMode::Single) {
    // Unload erases from scenes_, so the scenes to remove are gathered before any goes. The
    // persistent scene is left out and survives.
    std::vector<Scene*> old;
    for (auto& s : scenes_)
      if (s.get() != persistent_) old.push_back(s.get());
    for (Scene* s : old) Unload(*s);
  }
  scenes_.push_back(std::make_unique<Scene>(name, BuildIndexOf(name)));
  Scene* scene = scenes_.back().get();
  Scene* previous = active_;
  // Objects made while building land in the new scene and wake only once it is complete.
  active_ = scene;
  builders_.at(name)(world_, *scene);
  scene->loaded_ = true;
  // A root that wakes may move itself out of the scene (a manager that survives loads), so the
  // roots to wake are taken before any wakes.
  std::vector<GameObject*> roots;
  roots.reserve(scene->roots_.size());
  for (const auto& root : scene->roots_) roots.push_back(root.get());
  for (GameObject* root : roots) root->RefreshActive(true);
  // An added scene is active only while it is built and woken, then the earlier one takes over
  // again. With no earlier one, the new scene stays active.
  if (mode == LoadSceneMode::Additive && previous) active_ = previous;
}

// The loop ends only because DestroyNow takes the root out of the scene's list. Roots go before
// the scene itself, and `scene` must not be read once it has been erased; only its address is used
// in the comparison.
void SceneManager::Unload(Scene& scene) {
  while (!scene.roots_.empty()) world_.DestroyNow(scene.roots_.front().get());
  if (active_ == &scene) active_ = nullptr;
  if (persistent_ == &scene) persistent_ = nullptr;
  std::erase_if(scenes_, [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
  // The most recently added scene that is left becomes active, never the persistent one; with none
  // left, active_ stays null until a load or ActiveOrDefault.
  if (!active_)
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it)
      if (it->get() != persistent_) {
        active_ = it->get();
        break;
      }
}

void SceneManager::Clear() {
  // Queued requests are dropped, then scenes go from last to first, which leaves a persistent
  // scene at the front until the end.
  requests_.clear();
  while (!scenes_.empty()) Unload(*scenes_.back());
}

}  // namespace tempest::engine
