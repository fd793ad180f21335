#pragma once
// Component: a piece of behaviour on a scene object, called by the frame through its hooks.
// Include engine/core/game_object.h to write one: it completes GetComponent.
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace tempest::engine {

class GameObject;
class Transform;
class World;
class FieldVisitor;   // engine/content: reflection of a component's fields
class ContentIssues;  // engine/content: where a content file's problems are reported
class Collider2D;     // engine/physics
struct Collision2D;   // engine/physics

class Component : public Object {
 public:
  Component() = default;
  /// Copies the settings (enabled flag and the subclass's fields), never the run-time state.
  Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  /// The object this component is on.
  GameObject& gameObject() const { return *owner_; }
  /// The object's transform.
  Transform& transform() const;
  /// The world the object lives in, or null for a template's component.
  World* world() const;

  /// The component's own switch; a disabled component gets no per-frame hooks.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  /// A component of type T on the same object, or null.
  template <class T>
  T* GetComponent() const;

  /// Runs the routine at once up to its first wait; it belongs to this component.
  RoutineId StartRoutine(Routine routine);
  /// Stops one of this component's routines.
  void StopRoutine(RoutineId id);
  /// Stops every routine this component started.
  void StopAllRoutines();

  /// Calls `call` after `delay` seconds of scaled time, under `name` for cancelling.
  void Invoke(const char* name, float delay, std::function<void()> call);
  /// Cancels the delayed calls under `name`, or all of this component's when null.
  void CancelInvoke(const char* name = nullptr);
  /// True while a delayed call under `name` waits.
  bool IsInvoking(const char* name) const;

  /// The registered type name ("PlayerController").
  virtual const char* TypeName() const = 0;
  /// A copy of this component's settings, for creating objects from templates.
  virtual std::unique_ptr<Component> Clone() const = 0;
  /// Declares the fields content can set and tools can show.
  virtual void VisitFields(FieldVisitor&) {}
  /// Reports settings that read well one by one but do not fit together (a list shorter than
  /// the count that indexes it), with pointers from the component ("/attackDamages"). Runs
  /// once the template or scene file that sets them is read and its references are bound.
  virtual void CheckFields(ContentIssues&) const {}

  // Hooks, in the order a frame calls them.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The empty forms of the three per-frame hooks note that the component has none of its own,
  // and the frame stops calling that hook on it: an override must not call them.
  virtual void FixedUpdate() { idleHooks_ |= kIdleFixedUpdate; }
  virtual void Update() { idleHooks_ |= kIdleUpdate; }
  virtual void LateUpdate() { idleHooks_ |= kIdleLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnBecameInvisible() {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroying_ = false;
  std::int32_t worldIndex_ = -1;  // place in the world's component list
  std::uint64_t worldSerial_ = 0;  // creation order in the world, the hook lists' order
  enum : std::uint8_t { kIdleFixedUpdate = 1, kIdleUpdate = 2, kIdleLateUpdate = 4 };
  std::uint8_t idleHooks_ = 0;  // the per-frame hooks this type leaves empty, found on first call
};

/// Gives a component its type name and its template copy: `class Foo : public ComponentOf<Foo>`.
/// Components deriving from another game component pass it as Base.
template <class T, class Base = Component>
class ComponentOf : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<T>(static_cast<const T&>(*this));
  }
  const char* TypeName() const override { return T::kTypeName; }
};

}  // namespace tempest::engine
