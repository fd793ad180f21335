#pragma once
// A world with the persistence manager on a counting store (the economy's fixture), the scenes
// the menus lead to registered as empty stand-ins that count their loads, and the service
// stand-ins cleared.
#include <map>
#include <string>

#include "engine/core/scene_manager.h"
#include "game/audio/sound_manager.h"
#include "game/data/scene_name.h"
#include "game/services/game_services.h"
#include "tests/game/economy/economy_fixture.h"

namespace tempest::game::testing {

class MenuTest : public EconomyTest {
 protected:
  MenuTest() {
    for (const char* name : {SceneName::menuScene, SceneName::GameScene, SceneName::selectCharScene, SceneName::TutorialScene})
      world.scenes().RegisterScene(name, [this, name](engine::World&, engine::Scene&) { ++loads[name]; });
    world.scenes().SetBuildList({SceneName::menuScene, SceneName::GameScene, SceneName::selectCharScene,
                                 SceneName::TutorialScene});
    auto sounds = std::make_unique<engine::GameObject>("SoundManager");
    sound = sounds->AddComponent<SoundManager>();
    world.DontDestroyOnLoad(world.Adopt(std::move(sounds)));
    GameServices::AdStandIn().initializations = 0;
    GameServices::ReviewStandIn().requests = 0;
    GameServices::ReviewStandIn().launched.clear();
    GameServices::LinkStandIn().opened.clear();
  }

  std::string ActiveScene() {
    const engine::Scene* s = world.scenes().activeScene();
    return s ? s->name() : "";
  }
  bool Loaded(const char* name) { return world.scenes().GetScene(name) != nullptr; }

  std::map<std::string, int> loads;
  SoundManager* sound = nullptr;
};

}  // namespace tempest::game::testing
