/*
 * Polls the overlay's three buttons once a frame and runs the matching action within the same
 * Update. The reload goes through the world's scene list, the clearing through the persistence
 * manager or the bare settings store, and the coins through the coin controller, so this class
 * holds nothing but the button layout. ClearData and AddCoins report success to their callers; a
 * button press ignores the answer.
 */
#include "game/devtools/debug_script.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/debug_gui.h"
#include "game/audio/sound_manager.h"
#include "game/store/coin_controller.h"
#include "game/store/data_save_load_manager.h"
#include "game/store/stored_record.h"
#include "game/support/debug_tools.h"

namespace tempest::game {

namespace {
constexpr std::int32_t kDebugCoins = 500;
}  // namespace

// Rows stack downwards from the top-left corner with no gap: at the default sizes row 2 starts at
// y 120 and is 200 wide and 60 high.
engine::Rect DebugScript::ButtonRect(int row) const {
  return {0.0f, static_cast<float>(row) * btnHeight, btnWidth, btnHeight};
}

void DebugScript::Update() {
  if constexpr (kDebugTools) {
    if (engine::Input::GetKeyDown(engine::Key::O))
      if (SoundManager* sounds = SoundManager::Instance.get()) sounds->HitSound();
  }
  engine::DebugGui::SetFontSize(fontsize);
  if (engine::DebugGui::Button(ButtonRect(0), "Reset")) ReloadScene();
  if (engine::DebugGui::Button(ButtonRect(1), "Clear data")) ClearData();
  if (engine::DebugGui::Button(ButtonRect(2), "Add 500 coin")) AddCoins();
}

void DebugScript::ReloadScene() {
  engine::World* w = world();
  if (!w) return;
  // By name: a developer's scene outside the build list (the sandbox) has no build position.
  if (const engine::Scene* scene = w->scenes().activeScene()) w->scenes().LoadScene(scene->name());
}

bool DebugScript::ClearData() {
  if (DataSaveLoadManager* manager = Singleton<DataSaveLoadManager>::instance()) return manager->DeleteAll();
  engine::Settings().DeleteAll();
  return SaveStore("the cleared data");
}

bool DebugScript::AddCoins() {
  CoinController* coins = CoinController::instance.get();
  if (!coins) {
    engine::Log("DebugScript: no coin controller; no coins added");
    return false;
  }
  return coins->AddCoin(kDebugCoins);
}

void DebugScript::VisitFields(engine::FieldVisitor& v) {
  v.Field("btnWidth", btnWidth);
  v.Field("btnHeight", btnHeight);
  v.Field("fontsize", fontsize);
}

}  // namespace tempest::game
