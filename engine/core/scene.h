#pragma once
// Scene: a named set of root objects, loaded from the build list or kept across loads.
#include <memory>
#include <string>
#include <vector>

namespace tempest::engine {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  /// Position in the build list, or -1.
  int buildIndex() const { return buildIndex_; }
  /// True once its objects are built and awake.
  bool isLoaded() const { return loaded_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }
  GameObject* GetRoot(int i) const { return roots_[static_cast<size_t>(i)].get(); }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

 private:
  friend class GameObject;
  friend class SceneManager;
  friend class World;
  std::string name_;
  int buildIndex_;
  bool loaded_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace tempest::engine
