/*
 * Turns the meter's two rows of 60 ticks into filled rectangles, placed from the right edge by age
 * and converted to picture coordinates corner by corner.
 */
#include "game/training/frame_meter_view.h"

#include "engine/render/draw_list.h"
#include "game/training/frame_meter.h"
#include "game/training/lab_palette.h"

namespace tempest::game {

void FrameMeterView::Draw(engine::UiDrawContext& context, const engine::UiLayout& layout) {
  if (!meter || !context.list) return;
  const engine::Rect box = layout.Bounds();
  const float cell = box.width / static_cast<float>(FrameMeter::kLength);
  // Two rows of 42% leave a 16% band between them: the upper runs down from the top, the lower
  // ends at the box's bottom.
  const float rowHeight = box.height * 0.42f;
  const float rowTop[2] = {box.y + box.height, box.y + rowHeight};  // canvas y up: the player's row first
  const float gap = cell > 4.0f ? 1.5f : 0.0f;
  for (int row = 0; row < 2; ++row)
    for (int age = 0; age < FrameMeter::kLength; ++age) {
      // Age 0 fills the cell against the right edge, age 59 the one at box.x.
      const float x = box.x + box.width - static_cast<float>(age + 1) * cell;
      const glm::vec2 topLeft = context.ToPicture({x + gap * 0.5f, rowTop[row]});
      const glm::vec2 bottomRight = context.ToPicture({x + cell - gap * 0.5f, rowTop[row] - rowHeight});
      const TickKind kind = meter->At(static_cast<FrameMeter::Row>(row), age);
      context.list->AddRectFilled({topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y},
                                  lab_palette::ForTick(kind));
    }
}

}  // namespace tempest::game
