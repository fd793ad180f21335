#include "game/camera/background_script.h"

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"

namespace tempest::game {

void BackgroundScript::Start() {
  sprite = GetComponent<engine::SpriteRenderer>();
  const StageData* stage = stageData.get();
  if (!stage || !sprite) {
    engine::Log("BackgroundScript '" + gameObject().name() + "': needs a stage asset and a SpriteRenderer");
    return;
  }
  sprite->SetSprite(stage->sprite.name);  // an unknown name is logged and the old picture kept
}

void BackgroundScript::VisitFields(engine::FieldVisitor& v) { v.Field("stageData", stageData); }

}  // namespace tempest::game
