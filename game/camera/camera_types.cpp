#include "game/camera/camera_types.h"

#include "game/camera/camera_script.h"
#include "game/camera/camera_shaker.h"

namespace tempest::game {

void RegisterCameraTypes(engine::ContentRegistry& registry) {
  registry.RegisterComponent<CameraShaker>();
  registry.RegisterComponent<CameraScript>();
}

}  // namespace tempest::game
