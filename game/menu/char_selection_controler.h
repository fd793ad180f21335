#pragma once
// CharSelectionControler: the selection screen. The player chooses a fighter, then the enemy,
// then the stage; each choice is written into its selection slot asset, and a preview of each
// chosen fighter stands on the screen. Start hands over to the loading overlay, Back returns to
// the main menu.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/content/asset.h"
#include "engine/content/field_visitor.h"
#include "engine/content/named_ref.h"
#include "engine/content/template.h"
#include "engine/core/ref.h"
#include "game/data/character_data.h"
#include "game/data/character_list_config.h"
#include "game/data/game_event.h"
#include "game/data/stage_data.h"
#include "game/menu/character_slot.h"
#include "game/menu/select_screen_state.h"
#include "game/menu/stage_slot.h"

namespace tempest::engine {
class Button;
class Text;
}  // namespace tempest::engine

namespace tempest::game {

/// One per selection scene, reached as `instance` while it lives.
class CharSelectionControler : public engine::ComponentOf<CharSelectionControler> {
 public:
  static constexpr const char* kTypeName = "CharSelectionControler";

  inline static engine::Ref<CharSelectionControler> instance;

  engine::AssetRef<CharacterListConfig> listCharConfig;
  engine::AssetRef<StageListConfig> listStageConfig;
  engine::AssetRef<CharacterData> selectedPlayer;
  engine::AssetRef<CharacterData> selectedEnemy;
  engine::AssetRef<StageData> selectedStageData;
  engine::Ref<engine::Button> selectPlayerBtn;
  engine::Ref<engine::Button> selectEnemyBtn;
  engine::Ref<engine::Button> startGameBtn;
  engine::Ref<engine::GameObject> stagePanel;
  engine::Ref<engine::GameObject> characterPanel;
  engine::Ref<engine::Button> backBtn;
  /// Names the step the player is on ("CHOOSE YOUR FIGHTER").
  engine::Ref<engine::Text> titleTxt;
  /// The chosen fighters' names, under their previews.
  engine::Ref<engine::Text> playerNameTxt;
  engine::Ref<engine::Text> enemyNameTxt;
  engine::Ref<engine::GameObject> playerStartPosition;
  engine::Ref<engine::GameObject> enemyStartPosition;
  /// Raised once by Start: the loading overlay answers it by loading the fight. With nobody
  /// listening (the screen opened on its own) the fight scene is loaded directly.
  engine::AssetRef<GameEvent> onStartGameEvent;
  /// How the cells are laid out in their containers: cells per row, and the distance from one
  /// cell's centre to the next (x) and from one row to the next (y). Rows are centred.
  int characterColumns = 4;
  glm::vec2 characterCellStep{230.0f, 270.0f};
  int stageColumns = 4;
  glm::vec2 stageCellStep{400.0f, 260.0f};
  engine::AudioClipRef clickSound{"clickSound"};

  /// The next step (player → enemy → stage → ready); the enemy step starts on the first
  /// unlocked character, the stage step on the first stage.
  void NextState();
  void UpdateUIWhenChangeState();
  /// Rebuilds the preview of the fighter being chosen.
  void UpdateSelectedSection();
  void SelectCharacter(int index);
  void SelectStage(int index);
  void BackBtnClick();
  /// Starts the fight once: later presses, and Back from then on, are ignored while it loads.
  void StartGame();

  SelectScreenState state() const { return currState; }
  /// True once Start was pressed.
  bool isStarting() const { return isStarting_; }
  const std::vector<engine::Ref<CharacterSlot>>& characterSlots() const { return charSlots; }
  const std::vector<engine::Ref<StageSlot>>& stageSlotList() const { return stageSlots; }
  engine::GameObject* playerPreview() const { return currSelectedPlayer.get(); }
  engine::GameObject* enemyPreview() const { return currSelectedEnemy.get(); }

  void Awake() override;
  /// Puts up the previews whose fighter art has come in since they were asked for.
  void Update() override;
  void OnDestroy() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void MakeCells();
  /// Chooses the first unlocked cell without buying anything, as the current step's choice;
  /// false (and a log line) when no listed character is unlocked.
  bool ChooseFirstUnlocked();
  engine::GameObject* MakePreview(const CharacterData& character, const engine::GameObject* at);
  /// Makes the previews asked for once every fighter picture being painted is in.
  void MakeWaitingPreviews();

  engine::TemplateRef characterSlotPrefab;
  engine::TemplateRef stageSlotPrefab;
  std::vector<engine::Ref<CharacterSlot>> charSlots;
  std::vector<engine::Ref<StageSlot>> stageSlots;
  engine::Ref<CharacterSlot> currSelectedCharacter;
  engine::Ref<StageSlot> currSelectedStage;
  SelectScreenState currState = SelectScreenState::SELECTING_PLAYER;
  engine::Ref<engine::GameObject> scrollCharacterTransform;
  engine::Ref<engine::GameObject> scrollStageTransform;
  engine::Ref<engine::GameObject> currSelectedPlayer;
  engine::Ref<engine::GameObject> currSelectedEnemy;
  bool isStarting_ = false;
  // A chosen fighter whose pictures are still being painted gets its preview when they are in.
  bool playerPreviewWaiting_ = false;
  bool enemyPreviewWaiting_ = false;
};

}  // namespace tempest::game
