/*
 * Gathers callers waiting for a connection check and answers them together from the frame update.
 * CheckConnection queues the callback and starts the probe; Update polls it, and taking the answer
 * frees the probe for the next check.
 */
#include "game/services/game_service.h"

#include <string>

#include "engine/content/field_visitor.h"
#include "engine/core/log.h"
#include "game/support/persistent_instance.h"

namespace tempest::game {

void GameService::VisitFields(engine::FieldVisitor& v) {
  v.Field("probeUrl", probe.url);
  v.Field("connectTimeoutMs", probe.connectTimeoutMs);
  v.Field("totalTimeoutMs", probe.totalTimeoutMs);
}

void GameService::Awake() { KeepPersistentInstance(Instance, *this); }

void GameService::CheckConnection(ConnectionAnswer done) {
  if (done) waiting_.push_back(std::move(done));
  running_.Start(probe);  // a probe already running answers this ask too
}

void GameService::Update() {
  const std::optional<bool> online = running_.TakeAnswer();
  if (!online) return;
  engine::Log(std::string("Connection check: ") + (*online ? "online" : "offline"));
  std::vector<ConnectionAnswer> answered;
  // Emptied before the calls: a callback may ask again, which adds to waiting_ and must not
  // disturb this loop.
  answered.swap(waiting_);
  for (ConnectionAnswer& done : answered) done(*online);
}

}  // namespace tempest::game
