#pragma once
// GameService: the game's one connection to online services, kept for the whole run; it tells
// whether the player is online without ever holding up a frame.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/services/connectivity_probe.h"

namespace tempest::game {

/// The first one to wake stays for the run (its object survives scene loads); a later copy
/// removes its own object. CheckConnection runs the probe on a worker and answers on a later
/// frame of the main loop; asks made while a probe runs share its answer.
class GameService : public engine::ComponentOf<GameService> {
 public:
  static constexpr const char* kTypeName = "GameService";
  using ConnectionAnswer = std::function<void(bool online)>;

  /// The instance kept for the run; reads as none once it is destroyed.
  inline static engine::Ref<GameService> Instance;

  GameService() = default;
  /// A template's copy takes the settings, never a running probe.
  GameService(const GameService& o) : ComponentOf(o), probe(o.probe) {}

  /// Where and how long the probe looks.
  ProbeSettings probe;

  void VisitFields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

  /// Probes the connection; `done` hears whether the probe page answered with its marker, on a
  /// later frame (never inside this call).
  void CheckConnection(ConnectionAnswer done);

 private:
  ConnectivityProbe running_;
  std::vector<ConnectionAnswer> waiting_;
};

}  // namespace tempest::game
