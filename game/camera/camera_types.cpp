/*
 * Registers the camera components with a content registry, which lets content create them by type
 * name; a component left out of this list is not registered here.
 */
#include "game/camera/camera_types.h"

#include "game/camera/background_script.h"
#include "game/camera/camera_focus.h"
#include "game/camera/camera_helper.h"
#include "game/camera/camera_script.h"
#include "game/camera/camera_shaker.h"

namespace tempest::game {

void RegisterCameraTypes(engine::ContentRegistry& registry) {
  registry.RegisterComponent<CameraShaker>();
  registry.RegisterComponent<CameraScript>();
  registry.RegisterComponent<CameraFocus>();
  registry.RegisterComponent<CameraHelper>();
  registry.RegisterComponent<BackgroundScript>();
}

}  // namespace tempest::game
