/*
 * Plays the selected stage's music on the object's own AudioSource. The choice is made once, in
 * Start, so a later change of stage or music switch is not picked up here.
 */
#include "game/match/stage_music.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace tempest::game {

void StageMusic::Start() {
  const StageData* stage = stageData.get();
  const GameSettingConfig* setting = gameSetting.get();
  engine::AudioSource* source = GetComponent<engine::AudioSource>();
  if (!source) return engine::Log(gameObject().name() + ": StageMusic has no AudioSource to play on");
  // A missing settings asset counts as music on.
  if (!stage || stage->music.empty() || (setting && !setting->isBGMOn)) return;
  source->clip = stage->music;
  source->Play();
}

void StageMusic::VisitFields(engine::FieldVisitor& v) {
  v.Field("stageData", stageData);
  v.Field("gameSetting", gameSetting);
}

}  // namespace tempest::game
