// The result panel's rate button opens the game's store page, with the app's identifier, through
// the link service.
#include <gtest/gtest.h>

#include "game/services/game_services.h"
#include "tests/game/match/match_fixture.h"

namespace tempest::game::testing {
namespace {

class StoreLink : public MatchTest {};

TEST_F(StoreLink, RateOpensTheStorePageOfThisApp) {
  BuildMatch();
  Settle();
  RecordingLinkService links;
  GameServices::InstallLinks(&links);
  gc->Rate();
  GameServices::InstallLinks(nullptr);
  EXPECT_EQ(links.opened, std::vector<std::string>{gc->appUrl});
  EXPECT_TRUE(gc->appUrl.ends_with(GameServices::kApplicationIdentifier));  // appended on wake
}

}  // namespace
}  // namespace tempest::game::testing
