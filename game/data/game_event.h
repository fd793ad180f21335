#pragma once
// GameEvent and GameEventListener: a parameterless event scene components answer without
// knowing who raises it. A listener is in its event's list exactly while it is enabled.
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/content_callback.h"
#include "engine/content/field_visitor.h"
#include "engine/core/game_object.h"

namespace tempest::game {

class GameEventListener;

class GameEvent : public engine::DataAssetOf<GameEvent> {
 public:
  static constexpr const char* kTypeName = "GameEvent";

  /// Registered listeners; made empty with the asset, never authored or stored.
  std::vector<GameEventListener*> listeners;

  /// Calls every listener, the last registered first. The list is read again at each step, so
  /// a listener that leaves during its own response does not disturb the walk, and listeners
  /// that join during a raise are not called by it.
  void Raise();
  /// Appends `listener`; registering twice makes it answer twice.
  void RegisterListener(GameEventListener* listener);
  /// Removes the first occurrence of `listener`, if any.
  void UnregisterListener(GameEventListener* listener);
};

class GameEventListener : public engine::ComponentOf<GameEventListener> {
 public:
  static constexpr const char* kTypeName = "GameEventListener";

  engine::AssetRef<GameEvent> Event;
  std::vector<engine::ContentCallback> Response;  // called in the order bound

  void OnEnable() override;
  void OnDisable() override;
  /// Invokes every response.
  void OnEventRaised();

  void VisitFields(engine::FieldVisitor& v) override {
    v.Field("Event", Event);
    v.Field("Response", Response);
    v.Operation<&GameEventListener::OnEventRaised>("OnEventRaised", this);
  }
};

}  // namespace tempest::game
