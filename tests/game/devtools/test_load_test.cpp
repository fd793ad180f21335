// TestLoad's operations, called by name as a scene control calls them, load the scenes at build
// positions 0 and 1.
#include <gtest/gtest.h>

#include <utility>

#include "engine/content/operations.h"
#include "engine/core/world.h"
#include "game/devtools/test_load.h"

namespace tempest::game {
namespace {

TEST(TestLoad, EachOperationLoadsItsBuildPosition) {
  engine::World world;
  world.scenes().SetBuildList({"Menu", "Fight"});
  for (const char* name : {"Menu", "Fight"})
    world.scenes().RegisterScene(name, [](engine::World& w, engine::Scene&) { w.CreateObject("Loader")->AddComponent<TestLoad>(); });
  world.scenes().LoadScene("Fight");
  for (const auto& [operation, scene] : {std::pair{"LoadScene0", "Menu"}, std::pair{"LoadScene1", "Fight"}}) {
    EXPECT_EQ(engine::SendOperation(*world.Find("Loader"), operation), 1);
    EXPECT_EQ(world.scenes().activeScene()->name(), scene) << operation;
  }
}

}  // namespace
}  // namespace tempest::game
