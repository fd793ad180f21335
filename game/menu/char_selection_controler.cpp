/*
 * Runs the selection screen through its steps: the player's fighter, the rival, the arena, then
 * the start of the fight. Awake binds the buttons, builds the cells and makes a first choice. A
 * chosen cell calls back into SelectCharacter or SelectStage, which clone its data into the shared
 * slots that currState points to. NextState moves currState on and then refreshes the controls and
 * the preview. A preview can be held back until its art is painted, in which case Update finishes
 * it.
 */
#include "game/menu/char_selection_controler.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/host/engine_host.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/data/scene_name.h"
#include "game/economy/economy_ui.h"
#include "game/menu/menu_ui.h"
#include "game/fighter/player_controller.h"
#include "game/match/fight_launcher.h"

namespace tempest::game {

namespace {

using menu_ui::SetShown;

// The listener holds a Ref and looks the screen up at each click, so a click that finds the screen
// gone does nothing. An unset button is skipped.
void Bind(const engine::Ref<engine::Button>& button, engine::Ref<CharSelectionControler> self,
          void (CharSelectionControler::*step)()) {
  if (engine::Button* b = button.get())
    b->onClick.AddListener([self, step] {
      if (CharSelectionControler* screen = self.get()) (screen->*step)();
    });
}

// Cell `index` of `count` in rows of `columns`, each row centred, the first row at the top.
glm::vec2 GridPosition(int index, int count, int columns, glm::vec2 step) {
  // A column count of 0 or less would break the division below, so it is treated as 1.
  columns = std::max(columns, 1);
  const int row = index / columns, column = index % columns;
  // The last row may be short and is centred by its own length. With 7 cells in 5 columns, index 6
  // is row 1, column 1 of 2, so it sits half a step right of the middle and one step down.
  const int inRow = std::min(columns, count - row * columns);
  return {(static_cast<float>(column) - static_cast<float>(inRow - 1) * 0.5f) * step.x, -static_cast<float>(row) * step.y};
}

// A cell made from `prefab` under `parent`, placed at `position` in its container.
template <class T>
T* MakeCell(engine::World& world, const engine::TemplateRef& prefab, engine::GameObject* parent, glm::vec2 position) {
  engine::GameObject* made = engine::InstantiateTemplate(world, prefab, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent);
  if (!made) return nullptr;
  // The template is created at the origin; its real place in the container is set here, through
  // the anchored position.
  if (auto* rect = made->GetComponent<engine::RectTransform>()) rect->anchoredPosition = position;
  T* cell = made->GetComponent<T>();
  // An object without the wanted component would stay in the grid as a cell nobody can use, so it
  // is destroyed and the caller gets null.
  if (!cell) {
    engine::Log("CharSelectionControler: " + prefab.path() + " has no " + T::kTypeName);
    world.Destroy(made);
  }
  return cell;
}

}  // namespace

void CharSelectionControler::Awake() {
  instance = this;
  const engine::Ref<CharSelectionControler> self(this);
  Bind(backBtn, self, &CharSelectionControler::BackBtnClick);
  MakeCells();
  // This comes after MakeCells because it picks from charSlots, and because the callbacks must
  // already be attached for the choice to reach SelectCharacter.
  ChooseFirstUnlocked();
  Bind(selectPlayerBtn, self, &CharSelectionControler::NextState);
  Bind(selectEnemyBtn, self, &CharSelectionControler::NextState);
  Bind(startGameBtn, self, &CharSelectionControler::StartGame);
  // Both slots start on the player's choice: a fight started at once is a mirror match.
  if (const CharacterSlot* chosen = currSelectedCharacter.get()) {
    // The data is cloned into the slot asset and the reference is left alone, so whoever else
    // refers to the same asset sees the new choice.
    if (CharacterData* player = selectedPlayer.get(); player && chosen->characterData.get())
      player->Clone(*chosen->characterData.get());
    if (CharacterData* enemy = selectedEnemy.get(); enemy && chosen->characterData.get())
      enemy->Clone(*chosen->characterData.get());
  }
  UpdateSelectedSection();
  UpdateUIWhenChangeState();
  const auto unlocked = std::count_if(charSlots.begin(), charSlots.end(), [](const engine::Ref<CharacterSlot>& slot) {
    const CharacterSlot* cell = slot.get();
    return cell && cell->IsUnlocked();
  });
  engine::Log("Character selection: " + std::to_string(charSlots.size()) + " fighters (" + std::to_string(unlocked) +
              " unlocked), " + std::to_string(stageSlots.size()) + " stages");
}

void CharSelectionControler::OnDestroy() {
  // Another screen may have taken over the static pointer in the meantime, so it is cleared only
  // if it still points here.
  if (instance == this) instance = nullptr;
}

void CharSelectionControler::MakeCells() {
  charSlots.clear();
  stageSlots.clear();
  engine::World& w = *world();
  const engine::Ref<CharSelectionControler> self(this);
  if (const CharacterListConfig* characters = listCharConfig.get()) {
    // Places are worked out from the full length of the list, so a cell that cannot be made leaves
    // a gap and does not shift the ones after it.
    const int count = static_cast<int>(characters->listCharacter.size());
    for (int i = 0; i < count; ++i) {
      CharacterSlot* cell = MakeCell<CharacterSlot>(w, characterSlotPrefab, scrollCharacterTransform.get(),
                                                    GridPosition(i, count, characterColumns, characterCellStep));
      if (!cell) continue;
      charSlots.push_back(cell);
      cell->characterData = characters->listCharacter[static_cast<std::size_t>(i)].get();
      // SetData takes no arguments, so characterData has to be assigned before it.
      cell->SetData();
      cell->onCharSelected.Add([self, i] {
        if (CharSelectionControler* screen = self.get()) screen->SelectCharacter(i);
      });
    }
  }
  if (const StageListConfig* stages = listStageConfig.get()) {
    const int count = static_cast<int>(stages->listStage.size());
    for (int i = 0; i < count; ++i) {
      StageSlot* cell = MakeCell<StageSlot>(w, stageSlotPrefab, scrollStageTransform.get(),
                                            GridPosition(i, count, stageColumns, stageCellStep));
      if (!cell) continue;
      stageSlots.push_back(cell);
      cell->gameObject().SetActive(true);
      cell->stageData = stages->listStage[static_cast<std::size_t>(i)].get();
      cell->SetData();
      cell->onStageSelected.Add([self, i] {
        if (CharSelectionControler* screen = self.get()) screen->SelectStage(i);
      });
    }
  }
  if (charSlots.empty()) engine::Log("CharSelectionControler: no character to offer; the slots keep their last choice");
  if (stageSlots.empty()) engine::Log("CharSelectionControler: no stage to offer; the stage slot keeps its last choice");
}

// Tries the cells in list order and stops at the first whose Choose succeeds, passing over locked
// fighters at the top. An empty list returns false without a message here, because MakeCells has
// already logged it.
bool CharSelectionControler::ChooseFirstUnlocked() {
  for (const engine::Ref<CharacterSlot>& slot : charSlots)
    if (CharacterSlot* cell = slot.get(); cell && cell->Choose()) return true;
  if (!charSlots.empty()) engine::Log("CharSelectionControler: every listed character is locked; nothing is chosen");
  return false;
}

void CharSelectionControler::SelectCharacter(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= charSlots.size()) return;
  // Only a change of cell deselects the previous one. Picking the same cell again still reaches
  // the clone below, so one fighter can be both player and rival.
  if (currSelectedCharacter != charSlots[static_cast<std::size_t>(index)]) {
    if (CharacterSlot* previous = currSelectedCharacter.get()) previous->DeSelect();
    currSelectedCharacter = charSlots[static_cast<std::size_t>(index)];
  }
  const CharacterSlot* chosen = currSelectedCharacter.get();
  const CharacterData* data = chosen ? chosen->characterData.get() : nullptr;
  if (!data) return;
  // The step decides who receives the choice. In the arena and ready steps there is no slot, so
  // the cell is remembered but neither fighter changes.
  CharacterData* slot = currState == SelectScreenState::SELECTING_ENEMY    ? selectedEnemy.get()
                        : currState == SelectScreenState::SELECTING_PLAYER ? selectedPlayer.get()
                                                                           : nullptr;
  // The clone must come before the refresh, because UpdateSelectedSection reads the name and the
  // prefab from the slot and not from the cell.
  if (slot) slot->Clone(*data);
  UpdateSelectedSection();
}

void CharSelectionControler::SelectStage(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= stageSlots.size()) return;
  if (currSelectedStage != stageSlots[static_cast<std::size_t>(index)]) {
    if (StageSlot* previous = currSelectedStage.get()) previous->DeSelect();
    currSelectedStage = stageSlots[static_cast<std::size_t>(index)];
  }
  const StageSlot* chosen = currSelectedStage.get();
  // Unlike a fighter, a stage is copied whatever step the screen is in, and no preview follows it.
  if (StageData* slot = selectedStageData.get(); slot && chosen && chosen->stageData.get()) slot->Clone(*chosen->stageData.get());
}

engine::GameObject* CharSelectionControler::MakePreview(const CharacterData& character, const engine::GameObject* at) {
  // Without a start marker the preview stands unrotated at the world origin.
  const glm::vec3 position = at ? at->transform().position() : glm::vec3(0.0f);
  const glm::quat rotation = at ? at->transform().rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  engine::GameObject* made = engine::InstantiateTemplate(*world(), character.characterPrefab, position, rotation);
  // A preview only poses: without its controller it takes no input and fights nobody.
  if (made)
    if (auto* fighter = made->GetComponent<PlayerController>()) fighter->SetEnabled(false);
  return made;
}

// Refreshes the name and the preview of the side being chosen and leaves the other side as it is.
// In the later steps it returns at once, so both fighters stay standing while the arena is picked.
void CharSelectionControler::UpdateSelectedSection() {
  const bool choosingPlayer = currState == SelectScreenState::SELECTING_PLAYER;
  if (!choosingPlayer && currState != SelectScreenState::SELECTING_ENEMY) return;
  engine::Ref<engine::GameObject>& preview = choosingPlayer ? currSelectedPlayer : currSelectedEnemy;
  const CharacterData* character = choosingPlayer ? selectedPlayer.get() : selectedEnemy.get();
  // The old preview goes before the new one is ready, so the place stays empty during a wait and
  // does not show a fighter that is no longer chosen.
  if (engine::GameObject* old = preview.get()) world()->Destroy(old);
  preview = nullptr;
  // Nothing chosen yet (every character locked): no preview rather than a stale slot's fighter.
  const bool chosen = character && currSelectedCharacter.get();
  economy_ui::SetLabel(choosingPlayer ? playerNameTxt : enemyNameTxt, chosen ? character->displayName : std::string());
  (choosingPlayer ? playerPreviewWaiting_ : enemyPreviewWaiting_) = chosen;
  // The waiting flag was set to false just above in this case, which also drops a preview still
  // waiting from an earlier pick.
  if (!chosen) return;
  // Only the fighters of a run's fights are painted: a fighter first seen here is painted on a
  // worker, and its preview stands once the pictures are in (the screen goes on meanwhile).
  if (engine::EngineHost* host = engine::EngineHost::Current()) {
    FightOptions look;
    // Both sides are set to this one fighter, so the request names nobody else.
    look.player = look.enemy = character->name;
    host->PaintArtAsync(FightArt(look));
  }
  // If the art is already there, the preview is made at once. Otherwise this call returns with the
  // flag still set, and Update tries again.
  MakeWaitingPreviews();
}

void CharSelectionControler::Update() {
  if (playerPreviewWaiting_ || enemyPreviewWaiting_) MakeWaitingPreviews();
}

void CharSelectionControler::MakeWaitingPreviews() {
  // Without a host there is no painting to wait for, so the previews are made straight away.
  if (engine::EngineHost* host = engine::EngineHost::Current(); host && !host->ArtReady()) return;
  // Both sides are checked, because the screen may have moved on to the rival while the player's
  // fighter was still being painted. The slots are read now, not when the wait began, so after
  // several quick picks only the latest is made.
  if (playerPreviewWaiting_ && selectedPlayer.get()) currSelectedPlayer = MakePreview(*selectedPlayer.get(), playerStartPosition.get());
  if (enemyPreviewWaiting_ && selectedEnemy.get()) currSelectedEnemy = MakePreview(*selectedEnemy.get(), enemyStartPosition.get());
  // The flags are cleared even when no preview could be made, so a failed template is not tried
  // again on each update.
  playerPreviewWaiting_ = enemyPreviewWaiting_ = false;
}

// Each case sets only what differs from the step before, so the steps must be passed in order. No
// case shows selectPlayerBtn or characterPanel again, which means that setting currState back
// would not restore an earlier step.
void CharSelectionControler::UpdateUIWhenChangeState() {
  switch (currState) {
    case SelectScreenState::SELECTING_PLAYER:
      economy_ui::SetLabel(titleTxt, "CHOOSE YOUR FIGHTER");
      SetShown(selectEnemyBtn, false);
      break;
    case SelectScreenState::SELECTING_ENEMY:
      economy_ui::SetLabel(titleTxt, "CHOOSE YOUR RIVAL");
      SetShown(selectPlayerBtn, false);
      SetShown(selectEnemyBtn, true);
      break;
    case SelectScreenState::SELECTING_BACKGROUND:
      economy_ui::SetLabel(titleTxt, "CHOOSE THE ARENA");
      SetShown(selectPlayerBtn, false);
      SetShown(selectEnemyBtn, false);
      SetShown(characterPanel, false);
      SetShown(stagePanel, true);
      SetShown(startGameBtn, true);
      break;
    case SelectScreenState::READY: break;
  }
  UpdateSelectedSection();
}

void CharSelectionControler::NextState() {
  switch (currState) {
    case SelectScreenState::SELECTING_PLAYER:
      // The step has to change before the choice is made: SelectCharacter picks its slot by
      // currState, and in the other order the rival's first choice would overwrite the player's
      // fighter.
      currState = SelectScreenState::SELECTING_ENEMY;
      ChooseFirstUnlocked();
      break;
    case SelectScreenState::SELECTING_ENEMY:
      currState = SelectScreenState::SELECTING_BACKGROUND;
      // The first stage is clicked on the user's behalf, so the arena step opens with a choice.
      // With no stage cells, the stage slot keeps what it held.
      if (!stageSlots.empty())
        if (StageSlot* first = stageSlots.front().get()) first->Click();
      break;
    // Any further call ends in READY and stays there, and for that step UpdateUIWhenChangeState
    // alters nothing.
    case SelectScreenState::SELECTING_BACKGROUND:
    case SelectScreenState::READY: currState = SelectScreenState::READY; break;
  }
  UpdateUIWhenChangeState();
}

void CharSelectionControler::BackBtnClick() {
  // The fight is loading on top of this scene: leaving now would race the load.
  if (isStarting_) return;
  economy_ui::PlaySound(clickSound, true);
  world()->scenes().LoadSceneAsync(SceneName::menuScene);
}

void CharSelectionControler::StartGame() {
  if (isStarting_) return;  // a second tap must not load the fight twice
  // Nothing in these methods sets this back to false: once the fight has been asked for,
  // BackBtnClick and further starts are refused for the rest of this screen's life.
  isStarting_ = true;
  // Disabling the buttons does not replace the flag, since StartGame and BackBtnClick can also be
  // called by name through VisitFields.
  if (engine::Button* start = startGameBtn.get()) start->SetInteractable(false);
  if (engine::Button* back = backBtn.get()) back->SetInteractable(false);
  GameEvent* start = onStartGameEvent.get();
  // A listening overlay is left to load the fight itself, so the direct load is only for an event
  // that is unset or has no listeners. Doing both would load the scene twice.
  if (start && !start->listeners.empty()) {
    start->Raise();
  } else {
    engine::Log("CharSelectionControler: no loading overlay listens; the fight scene loads directly");
    world()->scenes().LoadSceneAsync(SceneName::GameScene);
  }
}

// The strings are the names that content uses, so renaming one cuts off the data saved under it.
// Running state such as currState, the current cells and the previews is not listed, as it belongs
// to one visit to the screen.
void CharSelectionControler::VisitFields(engine::FieldVisitor& v) {
  v.Field("listCharConfig", listCharConfig);
  v.Field("listStageConfig", listStageConfig);
  v.Field("selectedPlayer", selectedPlayer);
  v.Field("selectedEnemy", selectedEnemy);
  v.Field("selectedStageData", selectedStageData);
  v.Field("characterSlotPrefab", characterSlotPrefab);
  v.Field("stageSlotPrefab", stageSlotPrefab);
  v.Field("selectPlayerBtn", selectPlayerBtn);
  v.Field("selectEnemyBtn", selectEnemyBtn);
  v.Field("startGameBtn", startGameBtn);
  v.Field("stagePanel", stagePanel);
  v.Field("characterPanel", characterPanel);
  v.Field("backBtn", backBtn);
  v.Field("scrollCharacterTransform", scrollCharacterTransform);
  v.Field("scrollStageTransform", scrollStageTransform);
  v.Field("titleTxt", titleTxt);
  v.Field("playerNameTxt", playerNameTxt);
  v.Field("enemyNameTxt", enemyNameTxt);
  v.Field("playerStartPosition", playerStartPosition);
  v.Field("enemyStartPosition", enemyStartPosition);
  v.Field("onStartGameEvent", onStartGameEvent);
  v.Field("characterColumns", characterColumns);
  v.Field("characterCellStep", characterCellStep);
  v.Field("stageColumns", stageColumns);
  v.Field("stageCellStep", stageCellStep);
  v.Field("clickSound", clickSound);
  // These steps can be called by name as well as through the listeners that Awake adds. Wiring the
  // same button both ways would run its step twice for one click.
  v.Operation<&CharSelectionControler::NextState>("NextState", this);
  v.Operation<&CharSelectionControler::BackBtnClick>("BackBtnClick", this);
  v.Operation<&CharSelectionControler::StartGame>("StartGame", this);
}

}  // namespace tempest::game
