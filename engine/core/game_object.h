#pragma once
// GameObject: a named scene object with a tag, a layer, an active flag, a transform and
// components. It owns its children; a scene owns its root objects.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/core/type_lookups.h"

namespace tempest::engine {

class Scene;
class World;

class GameObject final : public Object {
 public:
  /// A detached object (a template's) until a world adopts it.
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  /// Physics layer index (names live in the project settings).
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  /// The object's own active flag.
  bool activeSelf() const { return activeSelf_; }
  /// Active itself, under active parents, in a loaded scene.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Activates (waking and enabling) or deactivates (disabling, ending routines) the tree.
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  /// The world the object lives in, or null for a template.
  World* world() const { return world_; }
  /// The scene of the object's root, or null for a template.
  Scene* scene() const;

  /// Adds a component; on an active live object it wakes and enables at once.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component* AddComponent(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// The first component of type T on this object, or null. Searched once per type, then
  /// remembered until a component comes or goes: the frame asks the same questions each tick.
  template <class T>
  T* GetComponent() const {
    return componentLookups_.Get<T>([this]() -> T* {
      for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
      return nullptr;
    });
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
  }
  /// This object's or the nearest ancestor's component of type T.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  /// This object's or the first descendant's (depth first) component of type T.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && world_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& c : children_)
      if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && world_) return;
    GetComponents(out);
    for (const auto& c : children_) c->GetComponentsInChildren(out, includeInactive);
  }

  /// The parent object, or null for a root.
  GameObject* parent() const { return parent_; }
  /// Moves this object under `parent` (null: to its scene's roots), keeping its world pose
  /// when asked. A template object can only be parented to another template object.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  /// Adds a detached object as the last child of this one.
  GameObject* AddChild(std::unique_ptr<GameObject> child);
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int i) const { return children_[static_cast<size_t>(i)].get(); }
  /// The child with this name, or null.
  GameObject* FindChild(std::string_view name) const;

  /// A deep, detached copy of this tree: names, flags, transforms, components' settings; Refs
  /// between objects of the tree point into the copy.
  std::unique_ptr<GameObject> CloneTree() const;
  /// Set while a Destroy waits for the end of the frame.
  bool isBeingDestroyed() const { return destroying_; }

 private:
  friend class World;
  friend class Scene;
  friend class SceneManager;
  std::unique_ptr<GameObject> CloneInto(class RefRemap& remap) const;
  void RefreshActive(bool wakeIfActive);
  void Adopt(World* world);  // the tree joins (or, with null, leaves) a world
  std::unique_ptr<GameObject> DetachSelf();
  /// A component came, left or is being destroyed: remembered lookups are out of date.
  void ComponentsChanged() const { componentLookups_.Clear(); }

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  mutable TypeLookups<8> componentLookups_;  // GetComponent's answers
  std::vector<std::unique_ptr<GameObject>> children_;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // roots only
  World* world_ = nullptr;
};

}  // namespace tempest::engine

template <class T>
T* tempest::engine::Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
