#pragma once
// FrameMeterView: draws a frame meter on a canvas: the player's row over the dummy's, one
// cell per tick, oldest on the left, each in its kind's colour.
#include "engine/ui/graphic.h"

namespace tempest::game {

class FrameMeter;

class FrameMeterView : public engine::ComponentOf<FrameMeterView, engine::Graphic> {
 public:
  static constexpr const char* kTypeName = "FrameMeterView";

  FrameMeterView() { raycastTarget = false; }
  /// The meter drawn (it outlives the view: both belong to the lab).
  const FrameMeter* meter = nullptr;

  void Draw(engine::UiDrawContext& context, const engine::UiLayout& layout) override;
};

}  // namespace tempest::game
