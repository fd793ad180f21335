// The result panel's rate button opens the game's store page, with the app's identifier, through
// the link service.
#include <gtest/gtest.h>

#include "game/services/game_services.h"
#include "game/services/web_link.h"
#include "tests/game/match/match_fixture.h"

namespace tempest::game::testing {
namespace {

class StoreLink : public MatchTest {};

TEST_F(StoreLink, RateOpensTheStorePageOfThisApp) {
  BuildMatch();
  Settle();
  // A controller whose scene sets the store's prefix gets the app's encoded identifier on wake.
  engine::GameObject* store = world.CreateObject("StoreController");
  store->SetActive(false);
  GameController* rated = store->AddComponent<GameController>();
  rated->appUrl = "https://store.example/store/apps/details?id=";
  store->SetActive(true);
  RecordingLinkService links;
  GameServices::InstallLinks(&links);
  rated->Rate();
  gc->Rate();  // the fight's controller has no prefix, so no link: nothing opens
  GameServices::InstallLinks(nullptr);
  EXPECT_EQ(links.opened, std::vector<std::string>{std::string("https://store.example/store/apps/details?id=") +
                                                   kApplicationIdentifier});
}

}  // namespace
}  // namespace tempest::game::testing
