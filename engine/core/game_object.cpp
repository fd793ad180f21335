/*
 * Keeps a tree of objects consistent while it is built, moved, switched on and off, and copied. A
 * child's owning pointer sits in its parent's list and a scene root's in the scene's list, so
 * parent_, scene_ and the transform link must change together with it. SetActive, SetParent and
 * AddChild all go through RefreshActive, which works out the effective state and runs component
 * hooks down the tree. Those hooks may change the object, so its flags are read again after them.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace tempest::engine {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
  // Children go first, while this object is still whole; only then do its own components leave the
  // world.
  children_.clear();
  if (world_)
    for (auto& c : components_) world_->Unregister(c.get());
}

Scene* GameObject::scene() const {
  const GameObject* root = this;
  while (root->parent_) root = root->parent_;
  return root->scene_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive(true);
}

void GameObject::RefreshActive(bool wakeIfActive) {
  // A root is active only in a loaded scene, a child only under an active parent; without a world
  // nothing is.
  const bool should = activeSelf_ && world_ &&
                      (parent_ ? parent_->activeInHierarchy_ : (scene_ && scene_->loaded_));
  // An unchanged state ends the descent, since children depend only on it and their own flags.
  if (should == activeInHierarchy_ || (should && !wakeIfActive)) return;
  activeInHierarchy_ = should;
  if (should)
    for (auto& c : components_) world_->ActivationHappened(c.get());
  // Index loops: a hook may add components or children.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroying_) continue;
    if (should) {
      if (!activeInHierarchy_) break;  // a hook deactivated us
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      // Awake may have switched the object or the component off, so both are checked again before
      // OnEnable.
      if (activeInHierarchy_ && c->enabled_) {
        c->OnEnable();
        world_->Woke(c);
      }
    } else {
      if (c->awoken_ && c->enabled_) c->OnDisable();
      world_->routines().StopAll(c);
    }
  }
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(wakeIfActive);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->owner_ = this;
  components_.push_back(std::move(component));
  // Remembered lookups are cleared before Awake runs, as it may ask for this very component.
  ComponentsChanged();
  if (world_) world_->Register(c);
  if (activeInHierarchy_) {
    c->awoken_ = true;
    c->Awake();
    if (activeInHierarchy_ && c->enabled_) {
      c->OnEnable();
      world_->Woke(c);
    }
  }
  return c;
}

// Leaves the object in no list, with the returned pointer as its owner; dropping that destroys the
// object. Returns null when there was no parent or scene to take it from.
std::unique_ptr<GameObject> GameObject::DetachSelf() {
  std::vector<std::unique_ptr<GameObject>>* list =
      parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  std::unique_ptr<GameObject> self;
  if (list) {
    auto it = std::find_if(list->begin(), list->end(), [this](auto& p) { return p.get() == this; });
    if (it != list->end()) {
      self = std::move(*it);
      list->erase(it);
    }
  }
  parent_ = nullptr;
  scene_ = nullptr;
  transform_.LinkParent(nullptr);
  return self;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // Moving under a descendant would close the tree into a loop that owns itself.
  if (parent && parent->transform_.IsChildOf(transform_)) {
    Log("SetParent refused: '" + parent->name_ + "' is inside '" + name_ + "'");
    return;
  }
  if (parent && parent->world_ != world_) {
    Log("SetParent refused: '" + name_ + "' and '" + parent->name_ + "' live in different worlds");
    return;
  }
  // Read before DetachSelf clears the links that lead to the scene.
  Scene* home = scene();
  // A detached root is owned elsewhere, so DetachSelf would have no owning pointer to put in the
  // new list.
  if (!parent_ && !scene_) {
    Log("SetParent refused: '" + name_ + "' is a detached root; use AddChild");
    return;
  }
  const glm::vec3 pos = transform_.position();
  const glm::quat rot = transform_.rotation();
  const glm::vec3 scale = transform_.lossyScale();
  std::unique_ptr<GameObject> self = DetachSelf();
  if (parent) {
    parent_ = parent;
    transform_.LinkParent(&parent->transform_);
    parent->children_.push_back(std::move(self));
  } else {
    scene_ = home;
    home->roots_.push_back(std::move(self));
  }
  if (worldPositionStays) {
    transform_.SetPosition(pos);
    transform_.SetRotation(rot);
    // Dividing by the new parent's scale keeps the world size: world scale 2 under a parent of 4
    // becomes local 0.5.
    const glm::vec3 ps = parent ? parent->transform_.lossyScale() : glm::vec3(1.0f);
    transform_.SetLocalScale(scale / ps);
  }
  RefreshActive(true);
}

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child) {
  GameObject* c = child.get();
  c->parent_ = this;
  c->scene_ = nullptr;
  c->transform_.LinkParent(&transform_);
  children_.push_back(std::move(child));
  // Adopting registers the tree's components with the world before RefreshActive can run their
  // hooks.
  if (world_ && !c->world_) c->Adopt(world_);
  c->RefreshActive(true);
  return c;
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

void GameObject::Adopt(World* world) {
  world_ = world;
  for (auto& c : components_) world->Register(c.get());
  for (auto& c : children_) c->Adopt(world);
}

std::unique_ptr<GameObject> GameObject::CloneTree() const {
  RefRemap remap;
  std::unique_ptr<GameObject> copy;
  {
    RefRemap::Scope scope(remap);
    copy = CloneInto(remap);
  }
  // Refs are redirected only once the whole tree is copied, as one may point to an object copied
  // after its holder.
  remap.Apply();
  return copy;
}

std::unique_ptr<GameObject> GameObject::CloneInto(RefRemap& remap) const {
  auto o = std::make_unique<GameObject>(name_);
  remap.Map(id(), o->id());
  o->tag_ = tag_;
  o->layer_ = layer_;
  o->activeSelf_ = activeSelf_;
  o->transform_.localPosition_ = transform_.localPosition_;
  o->transform_.localRotation_ = transform_.localRotation_;
  o->transform_.localScale_ = transform_.localScale_;
  for (const auto& c : components_) {
    if (c->destroying_) continue;
    std::unique_ptr<Component> cc = c->Clone();
    remap.Map(c->id(), cc->id());
    cc->owner_ = o.get();
    o->components_.push_back(std::move(cc));
  }
  for (const auto& child : children_) {
    std::unique_ptr<GameObject> cc = child->CloneInto(remap);
    cc->parent_ = o.get();
    cc->transform_.LinkParent(&o->transform_);
    o->children_.push_back(std::move(cc));
  }
  return o;
}

}  // namespace tempest::engine
