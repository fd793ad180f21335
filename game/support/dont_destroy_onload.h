#pragma once
// DontDestroyOnload: keeps its scene object alive across scene loads.
#include "engine/core/component.h"

namespace tempest::game {

/// Marks its (root) object to survive scene loads when it wakes.
class DontDestroyOnload : public engine::ComponentOf<DontDestroyOnload> {
 public:
  static constexpr const char* kTypeName = "DontDestroyOnload";
  void Awake() override;
};

}  // namespace tempest::game
