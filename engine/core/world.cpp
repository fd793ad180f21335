/*
 * Runs the game one frame at a time and keeps the books on every live component. A component
 * registers for an index and a serial, waits in the pending queue for its first-frame hook, then
 * joins the hook lists that Step walks. Destroying only marks and queues; the freeing happens near
 * the end of Step or in the destructor. Removal blanks slots in the shared vectors instead of
 * erasing them, so hooks may create and destroy while those vectors are being walked, and Step
 * closes the gaps last.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/log.h"

namespace tempest::engine {
namespace {
World* gCurrent = nullptr;
// Float frame times summed in a double: a hair of slack so 20 ticks at 0.05 make one step.
constexpr double kFixedSlack = 1e-7;
}  // namespace

// The world current until now is saved in previous_ before the body replaces it, so a world made
// while another runs can hand the role back when it goes.
World::World(std::uint64_t seed)
    : random_(seed), routines_(time_), delayed_(time_), scenes_(*this), previous_(gCurrent) {
  gCurrent = this;
  components_.reserve(1024);
  pendingStart_.reserve(256);
}

// The destroy queues are emptied while the systems still exist, so an OnDestroy hook run from here
// can still reach them through GetSystem.
World::~World() {
  scenes_.Clear();
  RemoveDestroyed();
  systems_.clear();
  systemLookups_.Clear();  // remembered answers point at the systems just gone
  if (gCurrent == this) gCurrent = previous_;
}

World* World::Current() { return gCurrent; }

void World::MakeCurrent() { gCurrent = this; }

GameObject* World::CreateObject(std::string name) {
  return Adopt(std::make_unique<GameObject>(std::move(name)));
}

// The raw pointer is taken first because the move leaves `tree` empty. A root gets its scene and
// its place in that scene's roots before it is adopted and activated, so hooks run by those calls
// already find it there.
GameObject* World::Adopt(std::unique_ptr<GameObject> tree, GameObject* parent) {
  GameObject* o = tree.get();
  if (parent) {
    parent->AddChild(std::move(tree));
    return o;
  }
  Scene& scene = scenes_.ActiveOrDefault();
  o->scene_ = &scene;
  scene.roots_.push_back(std::move(tree));
  o->Adopt(this);
  o->RefreshActive(true);
  return o;
}

GameObject* World::Instantiate(const GameObject& tmpl, glm::vec3 position, glm::quat rotation,
                               GameObject* parent) {
  std::unique_ptr<GameObject> copy = tmpl.CloneTree();
  // Place the copy before it wakes, so its wake hooks see where it stands.
  if (parent) {
    // The requested pose is in world space, so it is turned into the parent's space. With a parent
    // turned 90 degrees about Y and the same rotation asked for, the inverse cancels it and the
    // local rotation is identity.
    const Transform& p = parent->transform();
    copy->transform_.localPosition_ = p.InverseTransformPoint(position);
    copy->transform_.localRotation_ = glm::normalize(glm::inverse(p.rotation()) * rotation);
  } else {
    copy->transform_.localPosition_ = position;
    copy->transform_.localRotation_ = glm::normalize(rotation);
  }
  copy->transform_.MarkStale();
  return Adopt(std::move(copy), parent);
}

GameObject* World::Instantiate(const GameObject& tmpl, GameObject* parent) {
  std::unique_ptr<GameObject> copy = tmpl.CloneTree();
  return Adopt(std::move(copy), parent);
}

void World::Destroy(GameObject* object, float delay) {
  if (!object) return;
  if (delay > 0.0f) {
    // Holds a Ref rather than a pointer: if the object is gone when the delay ends, the call gets
    // null and returns at the first check. Otherwise it comes back with delay 0 and takes the
    // queueing path below.
    delayed_.Add(nullptr, "Destroy", delay, [this, target = Ref<GameObject>(object)] {
      Destroy(target.get());
    });
    return;
  }
  // The flag keeps an object from being queued twice. Until the queue is emptied the object stays
  // in its scene and its pointer stays valid.
  if (object->destroying_) return;
  object->destroying_ = true;
  destroyObjects_.push_back(object);
}

void World::Destroy(Component* component, float delay) {
  if (!component) return;
  if (delay > 0.0f) {
    delayed_.Add(nullptr, "Destroy", delay, [this, target = Ref<Component>(component)] {
      Destroy(target.get());
    });
    return;
  }
  if (component->destroying_) return;
  component->destroying_ = true;
  component->owner_->ComponentsChanged();  // lookups pass over it from now on
  destroyComponents_.push_back(component);
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object || !object->world_) return;
  if (object->parent_) {
    Log("DontDestroyOnLoad only works for root objects: '" + object->name() + "'");
    return;
  }
  // Ownership passes from the old scene to the persistent one through `self`, without waking or
  // disabling anything here. An object already there is left alone and keeps its place among the
  // roots.
  Scene& keep = scenes_.persistent();
  if (object->scene_ == &keep) return;
  std::unique_ptr<GameObject> self = object->DetachSelf();
  object->scene_ = &keep;
  keep.roots_.push_back(std::move(self));
}

// Depth-first, parents before children. Roots and children are pushed in reverse so the first one
// pops first: roots A (child C) and B are visited A, C, B. An inactive object is dropped with its
// whole subtree, as nothing below it can be active.
GameObject* World::Find(std::string_view name) const {
  for (const auto& scene : scenes_.scenes()) {
    std::vector<const GameObject*> stack;
    for (auto it = scene->roots_.rbegin(); it != scene->roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
      const GameObject* o = stack.back();
      stack.pop_back();
      if (!o->activeInHierarchy_) continue;
      if (o->name_ == name) return const_cast<GameObject*>(o);
      for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
  }
  return nullptr;
}

// worldIndex_ is the slot in components_ and changes when the vector is compacted; worldSerial_
// only grows and is never reused, so it can key the hook lists for good. An index of -1 means not
// registered.
void World::Register(Component* c) {
  if (c->worldIndex_ >= 0) return;
  c->worldIndex_ = static_cast<std::int32_t>(components_.size());
  c->worldSerial_ = ++nextComponentSerial_;
  components_.push_back(c);
}

void World::Unregister(Component* c) {
  if (c->worldIndex_ < 0) return;
  // Blanked, not erased: erasing would shift later components away from their stored worldIndex_.
  // The pending queue is treated the same way below, because RunPendingStarts may be in the middle
  // of it.
  components_[static_cast<std::size_t>(c->worldIndex_)] = nullptr;
  c->worldIndex_ = -1;
  compactComponents_ = true;
  for (HookList* list : {&fixedUpdates_, &updates_, &lateUpdates_}) list->Remove(c->worldSerial_);
  if (c->startQueued_) std::replace(pendingStart_.begin(), pendingStart_.end(), c, static_cast<Component*>(nullptr));
  routines_.StopAll(c);
  delayed_.Cancel(c, nullptr);
}

// A component is queued at most once and never after it has started, so its first-frame hook runs
// a single time however often it is switched off and on.
void World::Woke(Component* c) {
  if (c->started_ || c->startQueued_) return;
  c->startQueued_ = true;
  pendingStart_.push_back(c);
  pendingStartsMayRun_ = true;
}

void World::ActivationHappened(Component* c) {
  pendingStartsMayRun_ = true;
  if (c->started_) JoinHookLists(c);
}

void World::JoinHookLists(Component* c) {
  if (c->worldIndex_ < 0) return;  // gone from the world (an OnDestroy switching a neighbour on)
  if (!(c->idleHooks_ & Component::kIdleFixedUpdate)) fixedUpdates_.Add(c->worldSerial_, c);
  if (!(c->idleHooks_ & Component::kIdleUpdate)) updates_.Add(c->worldSerial_, c);
  if (!(c->idleHooks_ & Component::kIdleLateUpdate)) lateUpdates_.Add(c->worldSerial_, c);
}

void World::RunPendingStarts() {
  if (!pendingStartsMayRun_) return;
  // Cleared first: a first-frame hook that switches on a component passed over earlier in
  // this pass sets it again.
  pendingStartsMayRun_ = false;
  // Index loop: a first-frame hook may create components that start in this same pass.
  bool removed = false;
  for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (!c) {
      removed = true;
      continue;
    }
    // A switched-off component keeps its place in the queue and its startQueued_ flag.
    // ActivationHappened allows another pass once something is switched on.
    if (!c->isActiveAndEnabled()) continue;
    // The slot and flags are settled before Start runs, since the hook may add to the queue and
    // move its storage, or switch this component off and on, which must find it already started.
    pendingStart_[i] = nullptr;
    removed = true;
    c->startQueued_ = false;
    c->started_ = true;
    JoinHookLists(c);
    c->Start();
  }
  if (removed) std::erase(pendingStart_, nullptr);
}

template <class Hook>
void World::ForEachActive(HookList& list, std::uint8_t idleBit, Hook hook) {
  // Components added during the pass wait for their first-frame hook, so none is on the list.
  list.Walk([&](Component* c) {
    // Returning false takes the component off the list; JoinHookLists puts it back when it is
    // switched on again. One that its own hook switches off stays listed until the next walk.
    if ((c->idleHooks_ & idleBit) || !c->enabled_ || !c->owner_->activeInHierarchy_) return false;
    hook(c);
    return true;
  });
}

void World::Step(float realDeltaTime) {
  inFrame_ = true;
  if (phases_) phases_->BeginFrame();
  GameTime& t = time_;
  ++t.frameCount;
  // A long stall is cut to maxDeltaTime and a negative time becomes 0, which also bounds the
  // number of fixed steps that follow.
  t.unscaledDeltaTime = std::clamp(realDeltaTime, 0.0f, t.maxDeltaTime);
  t.deltaTime = t.unscaledDeltaTime * t.timeScale;
  t.unscaledTime += t.unscaledDeltaTime;
  t.time += t.deltaTime;

  for (auto& s : systems_) s->ReadInput();
  Lap(FramePhases::Input);

  RunPendingStarts();
  Lap(FramePhases::FirstFrame);
  const float frameDelta = t.deltaTime;
  t.fixedAccumulator += t.deltaTime;
  // Time left over carries into the next frame: with a step of 0.02, a frame of 0.05 runs two
  // steps and keeps 0.01. The time scale is tested on each turn, so a hook that pauses the game
  // stops the remaining steps.
  while (t.timeScale > 0.0f && t.fixedAccumulator + kFixedSlack >= t.fixedDeltaTime) {
    t.fixedAccumulator -= t.fixedDeltaTime;
    t.fixedTime += t.fixedDeltaTime;
    t.deltaTime = t.fixedDeltaTime;  // fixed-step hooks see the step's length
    ForEachActive(fixedUpdates_, Component::kIdleFixedUpdate, [](Component* c) { c->FixedUpdate(); });
    Lap(FramePhases::FixedHooks);
    for (auto& s : systems_) s->PhysicsStep(t.fixedDeltaTime);
    Lap(FramePhases::Physics);
  }
  // Back to the frame's own length before Update and the later hooks read it.
  t.deltaTime = frameDelta;

  // Second pass, so components created or switched on during the fixed steps get Start before this
  // frame's Update.
  RunPendingStarts();
  Lap(FramePhases::FirstFrame);
  ForEachActive(updates_, Component::kIdleUpdate, [](Component* c) { c->Update(); });
  Lap(FramePhases::Update);
  routines_.ResumeDue();
  delayed_.RunDue();
  Lap(FramePhases::Routines);
  for (auto& s : systems_) s->Animate();
  Lap(FramePhases::Animation);
  ForEachActive(lateUpdates_, Component::kIdleLateUpdate, [](Component* c) { c->LateUpdate(); });
  Lap(FramePhases::LateUpdate);
  for (auto& s : systems_) s->AfterLateUpdate();
  Lap(FramePhases::Visibility);
  for (auto& s : systems_) s->Draw();
  Lap(FramePhases::Draw);
  routines_.ResumeEndOfFrame();
  for (auto& s : systems_) s->EndFrame();
  RemoveDestroyed();
  scenes_.ProcessRequests();
  if (compactComponents_) {
    // Erasing keeps the remaining order, so components_ stays in creation order. Every index is
    // then rewritten, because Unregister blanks whatever slot worldIndex_ names.
    std::erase(components_, nullptr);
    for (std::size_t i = 0; i < components_.size(); ++i)
      components_[i]->worldIndex_ = static_cast<std::int32_t>(i);
    compactComponents_ = false;
  }
  Lap(FramePhases::EndOfFrame);
  inFrame_ = false;
}

// The queues hold Refs because an entry may be freed before its turn: with a parent and its child
// both queued, destroying the parent frees the child, whose entry then reads null. A component
// queued by a hook in the second loop waits for the next call.
void World::RemoveDestroyed() {
  // Index loops: an OnDestroy hook may destroy more.
  for (std::size_t i = 0; i < destroyComponents_.size(); ++i)
    if (Component* c = destroyComponents_[i].get()) DestroyNow(c);
  destroyComponents_.clear();
  for (std::size_t i = 0; i < destroyObjects_.size(); ++i)
    if (GameObject* o = destroyObjects_[i].get()) DestroyNow(o);
  destroyObjects_.clear();
}

void World::DestroyNow(Component* c) {
  c->destroying_ = true;
  // OnDisable runs only if the component was really on, and neither hook runs for one that never
  // woke. Unregistering comes before the erase, which frees `c`.
  if (c->awoken_ && c->enabled_ && c->owner_->activeInHierarchy_) c->OnDisable();
  if (c->awoken_) c->OnDestroy();
  Unregister(c);
  auto& list = c->owner_->components_;
  c->owner_->ComponentsChanged();
  std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
}

void World::DestroyNow(GameObject* object) {
  object->destroying_ = true;
  object->activeSelf_ = false;
  object->RefreshActive(false);  // disable hooks, routines end
  // The list grows as it is walked, giving parents before their children. Nothing in it is freed
  // until `owned` goes out of scope, so each OnDestroy can still read the rest of the tree.
  std::vector<GameObject*> tree{object};
  for (std::size_t i = 0; i < tree.size(); ++i)
    for (auto& child : tree[i]->children_) tree.push_back(child.get());
  for (GameObject* o : tree) {
    o->destroying_ = true;
    o->ComponentsChanged();
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      c->destroying_ = true;
      if (c->awoken_) c->OnDestroy();
      Unregister(c);
    }
  }
  std::unique_ptr<GameObject> owned = object->DetachSelf();
  // A detached root (not owned by a scene) is its owner's to free.
}

}  // namespace tempest::engine
