#pragma once
// SceneName: the names of the game's four scenes, as the build list holds them.

namespace tempest::game {

struct SceneName {
  /// The main menu, at build position 0: the game opens on it and the tutorial returns to it.
  static constexpr const char* menuScene = "0_MenuScreen";
  static constexpr const char* GameScene = "1_GameScene";
  static constexpr const char* selectCharScene = "2_Menu_SelectCharacter";
  static constexpr const char* TutorialScene = "4_TutorialScene";
};

}  // namespace tempest::game
