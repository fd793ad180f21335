#pragma once
// Small helpers the economy's panels share: a label set through a handle, a sound asked of the
// run's sound manager (when there is one).
#include <string_view>

#include "engine/content/named_ref.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/audio/sound_manager.h"

namespace tempest::game::economy_ui {

/// Sets the label's text when the label is there.
inline void SetLabel(const engine::Ref<engine::Text>& label, std::string_view text) {
  if (engine::Text* t = label.get()) t->SetText(text);
}

/// Plays `clip` once through the sound manager, as a UI sound or a world sound.
inline void PlaySound(const engine::AudioClipRef& clip, bool isUISound) {
  if (SoundManager* sounds = SoundManager::Instance.get()) sounds->MakeNormalSound(clip, isUISound);
}

}  // namespace tempest::game::economy_ui
