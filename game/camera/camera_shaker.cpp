#include "game/camera/camera_shaker.h"

namespace tempest::game {

void CameraShaker::Shake() { ++shakeCount_; }

}  // namespace tempest::game
