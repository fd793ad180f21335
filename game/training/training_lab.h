#pragma once
// TrainingLab: the training fight's lab. Opened in a training fight (off in any other, where it
// costs nothing), it shows the hit and hurt boxes, a frame meter with the frame advantage of
// each exchange, and the player's last inputs, and drives the enemy as a dummy. Pausing opens
// its panel in place of the pause panel: what to show, the dummy's behaviour, recording and
// playing back the dummy, and the positions; it answers taps, and the arrow keys or d-pad with
// Return or the attack button. While the fight runs only the meter, the input column and the
// legend show, in the space the touch pad leaves free.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"
#include "game/support/callback.h"
#include "game/training/frame_data.h"
#include "game/training/frame_meter.h"
#include "game/training/input_log.h"
#include "game/training/lab_boxes.h"
#include "game/training/training_dummy.h"

namespace tempest::engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace tempest::engine

namespace tempest::game {

class FightArena;
class PlayerController;

enum class LabPosition : std::uint8_t { Centre, LeftCorner, RightCorner, SwapSides };

class TrainingLab : public engine::ComponentOf<TrainingLab> {
 public:
  static constexpr const char* kTypeName = "TrainingLab";

  /// Opens the lab in a training fight.
  void Start() override;
  /// Opens the lab in the current fight whatever its mode (the benchmark's fight).
  void Open();
  bool isOpen() const { return open_; }

  void SetBoxesShown(bool shown);
  void SetFrameMeterShown(bool shown);
  void SetInputsShown(bool shown);
  bool boxesShown() const { return boxes_; }
  /// Chooses the dummy's behaviour. Record hands the player's controls to the dummy until
  /// the next pause or the 10 s are up; Playback loops the recording.
  void ChooseBehaviour(DummyBehaviour behaviour);
  /// Moves both fighters (centre, a corner, or each to the other's place), facing each other.
  void ResetPositions(LabPosition position);
  /// The dummy's driver, once the fighters stand (null before); it drives the enemy from the
  /// first behaviour chosen, or at once when the enemy has no AI switched on (training).
  TrainingDummy* dummy() const { return dummy_; }
  const FrameMeter& meter() const { return meter_; }
  const InputLog& inputs() const { return inputs_; }

  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  struct Side {
    engine::Ref<PlayerController> fighter;
    FighterMoves moves;
    int blockStun = 0;
    TickKind Classify() const;
  };
  struct PanelButton {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;
    bool selected = false;
  };

  bool BindFighters();
  /// The dummy's driver takes the enemy's fighter over (its AI switched off).
  void SeatDummy();
  void BuildHud();
  void BuildPanel();
  engine::Button* AddPanelButton(engine::GameObject& parent, std::string_view label, glm::vec2 at, float width,
                                 void (TrainingLab::*action)());
  void ShowPanel();
  void HidePanel();
  void StepPanelKeys();
  void Refresh();
  void ShowInputs();
  /// The fight's keys the player holds now (keyboard, gamepad, touch buttons and stick), as
  /// LabButton bits, and the stick's direction.
  std::uint16_t HeldButtons(int& direction) const;
  void MirrorToDummy(std::uint16_t buttons, int direction);
  void EndTakeover();
  void ShowExchange();
  void ShowMove(const Side& side, int stateIndex);

  // The panel's actions.
  void ToggleBoxes() { SetBoxesShown(!boxes_); }
  void ToggleMeter() { SetFrameMeterShown(!meterShown_); }
  void ToggleInputs() { SetInputsShown(!inputsShown_); }
  void Stand() { ChooseBehaviour(DummyBehaviour::Stand); }
  void GuardOnAttack() { ChooseBehaviour(DummyBehaviour::GuardOnAttack); }
  void DefendAll() { ChooseBehaviour(DummyBehaviour::DefendAll); }
  void JumpAll() { ChooseBehaviour(DummyBehaviour::Jump); }
  void RandomDefend() { ChooseBehaviour(DummyBehaviour::RandomDefend); }
  void Record() { ChooseBehaviour(DummyBehaviour::Record); }
  void Playback() { ChooseBehaviour(DummyBehaviour::Playback); }
  void Centre() { ResetPositions(LabPosition::Centre); }
  void LeftCorner() { ResetPositions(LabPosition::LeftCorner); }
  void RightCorner() { ResetPositions(LabPosition::RightCorner); }
  void Swap() { ResetPositions(LabPosition::SwapSides); }
  void Resume();
  void Quit();

  bool open_ = false;
  bool boxes_ = true, meterShown_ = true, inputsShown_ = true;
  bool takingOver_ = false;
  std::array<Side, 2> sides_;  // the player's, the dummy's
  TrainingDummy* dummy_ = nullptr;
  engine::Ref<FightArena> arena_;
  Callback::Token pauseToken_ = 0, resumeToken_ = 0;
  FrameMeter meter_;
  InputLog inputs_;
  LabBoxes boxes3d_;
  std::uint16_t mirrored_ = 0;
  int mirroredDirection_ = 0;
  std::int64_t shownChanges_ = -1;
  int shownNewestTicks_ = -1;
  std::int64_t shownExchangeTick_ = -1;
  int lastState_[2] = {-1, -1};

  engine::Ref<engine::GameObject> canvas_, meterPanel_, inputPanel_, legendPanel_, panel_, recordBadge_;
  engine::Ref<engine::Text> advantageText_, moveText_, recordText_;
  std::array<engine::Ref<engine::Text>, InputLog::kEntries> inputRows_;
  std::array<PanelButton, 18> buttons_;
  std::size_t buttonCount_ = 0;
  engine::Ref<engine::Image> focusFrame_;
  std::size_t focus_ = 0;
  // Panel indices of the buttons that show a choice.
  std::size_t boxesButton_ = 0, meterButton_ = 0, inputsButton_ = 0, firstBehaviourButton_ = 0;
};

}  // namespace tempest::game
