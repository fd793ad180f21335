#pragma once
// TutorialInfoString: the built-in instructions of the steps that teach one control each; a
// "\n" starts a new line on the dialog.

namespace tempest::game {

struct TutorialInfoString {
  static constexpr const char* attackTutorialInfo = "Tap to attack.\nHold it down to chain a combo.";
  static constexpr const char* jumpTutorialInfo = "Tap to jump.\nTap again in the air to jump twice.";
  static constexpr const char* defendTutorialInfo = "Hold to raise your guard.\nBlocking uses up the energy bar.";
  static constexpr const char* chargeTutorialInfo = "Hold to charge up.\nIt gets your skills ready sooner.";
  static constexpr const char* skillTutorialInfo =
      "Tap each skill button once.\nSkills cool down by themselves,\nand charging speeds them up.";
  static constexpr const char* teleportTutorialInfo = "Tap to teleport.\nA teleport uses up energy.";
  static constexpr const char* dashAtkTutorialInfo = "Tap to dash in with an attack.\nA dash uses up energy.";
};

}  // namespace tempest::game
