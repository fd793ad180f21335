#pragma once
// TextDialog: the tutorial's instruction panel. It types each instruction a character at a
// time with a typing sound, then shows the line that says how to go on and the step's counter;
// a tap on it completes a message step or, at the end, goes back to the main menu.
#include <string>

#include "engine/content/field_visitor.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/pointer_handler.h"
#include "game/data/game_setting_config.h"

namespace tempest::engine {
class AudioSource;
class Text;
}  // namespace tempest::engine

namespace tempest::game {

class TutorialController;

class TextDialog : public engine::ComponentOf<TextDialog>, public engine::PointerHandler {
 public:
  static constexpr const char* kTypeName = "TextDialog";
  /// The typewriter opens with this many characters at once.
  static constexpr std::size_t kFirstCharacters = 2;

  engine::Ref<engine::Text> textUI;
  engine::Ref<engine::Text> continueTextUI;
  engine::Ref<engine::Text> counterTextUI;
  /// Seconds of game time per typed character.
  float interval = 0.03f;
  engine::Ref<TutorialController> tutorialController;
  /// The typing sound, on only while characters appear and the sound switch is on.
  engine::Ref<engine::AudioSource> audioSource;
  /// Holds the sound switch, read each time the typing sound would start.
  engine::AssetRef<GameSettingConfig> gameSetting;

  /// Types `text`, then shows `continueText` and the counter; a text still typing is dropped.
  void Show(const std::string& text, const std::string& continueText);
  /// True while a text is being typed.
  bool IsTyping() const { return typing_ != engine::RoutineId{}; }

  void Awake() override;
  void OnPointerClick(const engine::PointerEventData& e) override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  engine::Routine IEShowText(std::string text, std::string continueText);
  void SetTypingSound(bool on) const;
  engine::RoutineId typing_{};
};

}  // namespace tempest::game
