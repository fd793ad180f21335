#pragma once
// Singleton<T>: a component base that gives T one registered instance, reached as
// Singleton<T>::instance(); a later copy removes its own scene object.
#include <string>

#include "engine/content/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace tempest::game {

/// The first T to wake (or the first active one found) is the instance; a copy that wakes while
/// it lives logs a warning and destroys its whole object. The instance is held as a handle, so
/// one that was destroyed reads as none and the next lookup finds a new one. Derive as
/// `class Foo : public engine::ComponentOf<Foo, Singleton<Foo>>`; an Awake override calls
/// Singleton::Awake first and stops when IsSingleton() is false.
template <class T>
class Singleton : public engine::Component {
 public:
  /// The object survives scene loads (set in the scene).
  bool isDontDestroy = false;

  /// The registered T, or the first active T of the loaded scenes; null when there is none.
  /// It never creates one.
  static T* instance() {
    if (T* live = s_instance.get()) return live;
    if (engine::World* world = engine::World::Current()) s_instance = world->FindObjectOfType<T>();
    return s_instance.get();
  }

  /// Whether this component is the registered instance.
  bool IsSingleton() const { return s_instance.get() == this; }

  /// Marks this component's object to survive scene loads.
  void SetDontDestroyOnLoad() {
    if (engine::World* w = world()) w->DontDestroyOnLoad(&gameObject());
  }

  void VisitFields(engine::FieldVisitor& v) override { v.Field("isDontDestroy", isDontDestroy); }

  void Awake() override {
    if (!s_instance.get()) {
      s_instance = static_cast<T*>(this);
    } else if (!IsSingleton()) {
      engine::Log(std::string("Singleton ") + T::kTypeName + " is already exists.");
      world()->Destroy(&gameObject());
      return;
    }
    if (isDontDestroy) SetDontDestroyOnLoad();
  }

  void OnDestroy() override {
    if (IsSingleton()) s_instance = nullptr;
  }

 private:
  inline static engine::Ref<T> s_instance;
};

}  // namespace tempest::game
