/*
 * Shows one stage and reports when it is picked. Start wires the button on the same object, and a
 * click lights this cell's frame and tells the listeners; clearing the other cells through
 * DeSelect is left to them.
 */
#include "game/menu/stage_slot.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/economy/economy_ui.h"

namespace tempest::game {

void StageSlot::Start() {
  if (auto* button = GetComponent<engine::Button>())
    button->onClick.AddListener([self = engine::Ref<StageSlot>(this)] {
      if (StageSlot* slot = self.get()) slot->Click();
    });
  // A cell whose stageData is filled after Start needs its own SetData call to show the picture.
  if (stageData.get()) SetData();
}

void StageSlot::SetData() {
  const StageData* data = stageData.get();
  engine::Image* image = stageImg.get();
  if (data && image) image->SetSprite(data->sprite.name);
}

void StageSlot::Click() {
  economy_ui::PlaySound(clickSound, true);
  // The frame lights before the listeners run, so one that calls DeSelect on this cell has the
  // last word.
  if (engine::GameObject* frame = selectedFrame.get()) frame->SetActive(true);
  onStageSelected.Invoke();
}

void StageSlot::DeSelect() {
  if (engine::GameObject* frame = selectedFrame.get()) frame->SetActive(false);
}

void StageSlot::VisitFields(engine::FieldVisitor& v) {
  v.Field("stageImg", stageImg);
  v.Field("selectedFrame", selectedFrame);
  v.Field("stageData", stageData);
  v.Field("clickSound", clickSound);
}

}  // namespace tempest::game
