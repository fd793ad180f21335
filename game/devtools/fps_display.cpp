/*
 * Keeps one instance across scene loads and, on waking, writes its cap into the world's time,
 * replacing a cap set by an earlier instance.
 */
#include "game/devtools/fps_display.h"

#include "engine/core/world.h"
#include "game/support/persistent_instance.h"

namespace tempest::game {

void FPSDisplay::Awake() {
  KeepPersistentInstance(Instance, *this);
  // With isLimitFps off, the current rate is left as it is, not reset.
  if (isLimitFps) world()->time().targetFrameRate = targetFps;
}

void FPSDisplay::VisitFields(engine::FieldVisitor& v) {
  v.Field("isLimitFps", isLimitFps);
  v.Field("targetFps", targetFps);
}

}  // namespace tempest::game
