// The platform services' stand-ins answer as scripted, and a link is only ever a web address.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/services/browser_link_service.h"
#include "game/services/game_services.h"

namespace tempest::game {
namespace {

TEST(Services, TheAdStandInRecordsEachCallAndAnswersRewardedVideosAsScripted) {
  RecordingAdService ads;
  ads.Initialize();
  ads.ShowInterstitial("Pause");
  std::vector<bool> answers;
  ads.ShowRewardedVideo("GameResultPanel", [&](bool earned) { answers.push_back(earned); });
  ads.rewardedAnswer = false;  // the viewer closed it early
  ads.ShowRewardedVideo("SpiningManager", [&](bool earned) { answers.push_back(earned); });
  EXPECT_EQ(ads.initializations, 1);
  EXPECT_EQ(ads.interstitials, std::vector<std::string>{"Pause"});
  EXPECT_EQ(ads.rewardedVideos, (std::vector<std::string>{"GameResultPanel", "SpiningManager"}));
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

TEST(Services, AReviewRequestThatFailsGivesNoTicket) {
  RecordingReviewService review;
  std::optional<std::string> ticket;
  review.RequestReviewFlow([&](std::optional<std::string> t) { ticket = std::move(t); });
  ASSERT_TRUE(ticket);
  review.LaunchReviewFlow(*ticket, [] {});
  EXPECT_EQ(review.launched, std::vector<std::string>{*ticket});
  review.requestAnswer = false;
  review.RequestReviewFlow([&](std::optional<std::string> t) { ticket = std::move(t); });
  EXPECT_FALSE(ticket);
}

TEST(Services, TheBrowserOpensWebAddressesOnly) {
  engine::LogRing::SetEcho(false);
  BrowserLinkService browser;
  for (const char* notWeb : {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm", "", "ftp://example.com"}) {
    engine::LogRing::Clear();
    EXPECT_FALSE(browser.OpenURL(notWeb)) << notWeb;
    EXPECT_TRUE(engine::LogRing::Contains("not a web address")) << notWeb;
  }
  engine::LogRing::SetEcho(true);
}

TEST(Services, LinksGoToTheInstalledServiceAndBackToTheStandIn) {
  RecordingLinkService installed;
  GameServices::InstallLinks(&installed);
  GameServices::Links().OpenURL("https://example.com/a");
  GameServices::InstallLinks(nullptr);
  const std::size_t before = GameServices::LinkStandIn().opened.size();
  GameServices::Links().OpenURL("https://example.com/b");
  EXPECT_EQ(installed.opened, std::vector<std::string>{"https://example.com/a"});
  EXPECT_EQ(GameServices::LinkStandIn().opened.size(), before + 1);
}

}  // namespace
}  // namespace tempest::game
