#pragma once
// FPSDisplay: the developers' frame-rate cap: the first one survives scene loads, and every one
// that wakes, a removed copy too, applies its own cap when it has one.
#include <cstdint>

#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"

namespace tempest::game {

/// The cap is the window's draws a second (GameTime::targetFrameRate): the game's ticks keep
/// their pace, fewer frames are drawn.
class FPSDisplay : public engine::ComponentOf<FPSDisplay> {
 public:
  static constexpr const char* kTypeName = "FPSDisplay";

  /// The one that survives scene loads.
  inline static engine::Ref<FPSDisplay> Instance;

  bool isLimitFps = false;
  std::int32_t targetFps = 60;

  void Awake() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace tempest::game
