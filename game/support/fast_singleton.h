#pragma once
// FastSingleton<T>: a component base that gives T one instance per scene, made on demand by
// instanceSafe() when the scene holds none; a later copy removes only itself.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace tempest::game {

/// The registered T lives and dies with its scene (it never survives a load). The instance is
/// a handle: a destroyed one reads as none. Derive as
/// `class Foo : public engine::ComponentOf<Foo, FastSingleton<Foo>>`; an Awake override calls
/// FastSingleton::Awake first and stops when IsSingleton() is false.
template <class T>
class FastSingleton : public engine::Component {
 public:
  /// The registered T; read it and test it for none.
  inline static engine::Ref<T> instance;

  /// The registered T, else the first active T of the loaded scenes, else a new object named
  /// after T holding a new T. Null only without a running world.
  static T* instanceSafe() {
    if (T* live = instance.get()) return live;
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    instance = world->FindObjectOfType<T>();
    if (!instance) instance = world->CreateObject(T::kTypeName)->template AddComponent<T>();
    return instance.get();
  }

  /// Whether this component is the registered instance.
  bool IsSingleton() const { return instance.get() == this; }

  void Awake() override {
    if (!instance) {
      instance = static_cast<T*>(this);
    } else if (!IsSingleton()) {
      engine::Log(std::string("Singleton ") + T::kTypeName + " is already exists.");
      world()->Destroy(this);
    }
  }

  void OnDestroy() override {
    if (IsSingleton()) instance = nullptr;
  }
};

}  // namespace tempest::game
