#pragma once
// World: the running game. Owns the scenes, the clocks, the random source, routines, delayed
// calls and the engine's frame systems, and runs the frame in its fixed order.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/delayed_calls.h"
#include "engine/core/frame_phases.h"
#include "engine/core/frame_system.h"
#include "engine/core/game_object.h"
#include "engine/core/game_time.h"
#include "engine/core/hook_list.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene_manager.h"
#include "engine/core/type_lookups.h"

namespace tempest::engine {

class World {
 public:
  explicit World(std::uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The world being run: the one made last, or the one made current.
  static World* Current();
  void MakeCurrent();

  GameTime& time() { return time_; }
  const GameTime& time() const { return time_; }
  Random& random() { return random_; }
  RoutineScheduler& routines() { return routines_; }
  DelayedCalls& delayedCalls() { return delayed_; }
  SceneManager& scenes() { return scenes_; }

  /// A new empty object in the active scene, live and active.
  GameObject* CreateObject(std::string name = "GameObject");
  /// Copies a template tree at a position and rotation (under `parent` when given) and wakes
  /// it, parents before children, before returning.
  GameObject* Instantiate(const GameObject& tmpl, glm::vec3 position, glm::quat rotation,
                          GameObject* parent = nullptr);
  /// Copies a template tree at the template's own pose.
  GameObject* Instantiate(const GameObject& tmpl, GameObject* parent = nullptr);
  /// Adds a detached tree to the active scene (or under `parent`) and wakes it.
  GameObject* Adopt(std::unique_ptr<GameObject> tree, GameObject* parent = nullptr);
  /// Destroys at the end of the frame, or after `delay` scaled seconds.
  void Destroy(GameObject* object, float delay = 0.0f);
  void Destroy(Component* component, float delay = 0.0f);
  /// Moves a root object into the scene that survives loads.
  void DontDestroyOnLoad(GameObject* object);

  /// The first component of type T on an active object of a loaded scene, or null.
  template <class T>
  T* FindObjectOfType() const {
    for (Component* c : components_)
      if (c && c->gameObject().activeInHierarchy())
        if (T* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out) const {
    for (Component* c : components_)
      if (c && c->gameObject().activeInHierarchy())
        if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
  }
  /// The first active object with this name, or null.
  GameObject* Find(std::string_view name) const;

  /// Runs one frame of `realDeltaTime` seconds (capped) in the frame's fixed order.
  void Step(float realDeltaTime);
  /// True while Step runs.
  bool inFrame() const { return inFrame_; }
  /// Times every part of each frame into `phases` (null: no timing, the default).
  void WatchPhases(FramePhases* phases) { phases_ = phases; }
  /// Asks the program to end (the game's quit button); the host's loop stops after this tick.
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  /// Adds an engine system; systems take part in the frame in the order added.
  template <class T, class... Args>
  T& AddSystem(Args&&... args) {
    systems_.push_back(std::make_unique<T>(std::forward<Args>(args)...));
    systemLookups_.Clear();  // an answer of "none" may be out of date
    return static_cast<T&>(*systems_.back());
  }
  /// The system of type T, or null. Looked up once per type, then remembered: the frame asks
  /// for the renderer and the physics many times a tick.
  template <class T>
  T* GetSystem() const {
    return systemLookups_.Get<T>([this]() -> T* {
      for (const auto& s : systems_)
        if (T* found = dynamic_cast<T*>(s.get())) return found;
      return nullptr;
    });
  }

  /// Every live component in creation order (null where one was removed this frame).
  const std::vector<Component*>& components() const { return components_; }

 private:
  friend class GameObject;
  friend class Component;
  friend class SceneManager;
  void Register(Component* c);
  void Unregister(Component* c);
  void Woke(Component* c);
  /// `c` was switched on or its object activated: a waiting first-frame hook may now be due,
  /// and a started component goes back on the lists of the per-frame hooks it has.
  void ActivationHappened(Component* c);
  /// Puts a started component on the lists of the per-frame hooks it has.
  void JoinHookLists(Component* c);
  void RunPendingStarts();
  void RemoveDestroyed();
  void DestroyNow(GameObject* object);
  void DestroyNow(Component* component);
  /// Calls `hook` on every started, active, enabled component on `list` whose hook is not
  /// idle, in creation order.
  template <class Hook>
  void ForEachActive(HookList& list, std::uint8_t idleBit, Hook hook);

  GameTime time_;
  Random random_;
  RoutineScheduler routines_;
  DelayedCalls delayed_;
  std::vector<std::unique_ptr<FrameSystem>> systems_;
  mutable TypeLookups<16> systemLookups_;
  SceneManager scenes_;
  std::vector<Component*> components_;
  std::uint64_t nextComponentSerial_ = 0;
  // The started components each per-frame hook may be called on (a superset of those it is
  // called on: switched-off ones leave when the walk meets them).
  HookList fixedUpdates_;
  HookList updates_;
  HookList lateUpdates_;
  std::vector<Component*> pendingStart_;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  void Lap(FramePhases::Phase phase) {
    if (phases_) phases_->Lap(phase);
  }

  FramePhases* phases_ = nullptr;
  bool inFrame_ = false;
  bool quitRequested_ = false;
  bool compactComponents_ = false;
  // False once a pass found every waiting first-frame hook on a switched-off component and
  // nothing has been switched on or woken since: the next pass would find the same.
  bool pendingStartsMayRun_ = false;
  World* previous_ = nullptr;
};

/// The current world's clocks, for game code.
inline GameTime& Time() { return World::Current()->time(); }

}  // namespace tempest::engine
