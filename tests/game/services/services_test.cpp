// The platform services' stand-ins answer as scripted, and a link is only ever a plain web address.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_factory.h"
#include "game/audio/sound_manager.h"
#include "game/services/game_services.h"
#include "game/services/link_buttons.h"
#include "game/services/rewarded_video_placeholder.h"
#include "game/services/web_link.h"

namespace tempest::game {
namespace {

TEST(Services, TheAdStandInRecordsEachCallAndAnswersRewardedVideosOnALaterFrame) {
  engine::World world;
  RecordingAdService ads;
  // Half a second is 30 frames at the 1/60 second step used below.
  ads.placeholderSeconds = 0.5f;
  ads.Initialize();
  ads.ShowInterstitial("Pause");
  std::vector<std::pair<std::string, RewardedVideoResult>> answers;
  // Builds a callback that tags its answer with the asker's name. The name is captured by value
  // because the callback runs after this lambda's argument is gone.
  auto answerTo = [&](std::string who) {
    return [&answers, who](RewardedVideoResult r) { answers.emplace_back(who, r); };
  };
  ads.ShowRewardedVideo("GameResultPanel", answerTo("earned"));
  // Changed while the first video is still playing. That video still ends as Earned below, so the
  // scripted answer is taken when the video is asked for, not when it ends.
  ads.rewardedAnswer = RewardedVideoResult::Unavailable;
  ads.ShowRewardedVideo("SpiningManager", answerTo("unavailable"));
  EXPECT_TRUE(answers.empty()) << "never from inside the call";
  EXPECT_NE(world.Find("SkipButton"), nullptr) << "the video shows its placeholder";
  world.Step(1.0f / 60.0f);
  // One frame is enough for the unavailable video, while the first still has most of its half
  // second to play.
  EXPECT_EQ(answers, (decltype(answers){{"unavailable", RewardedVideoResult::Unavailable}}));
  // The video plays in real time: a paused game still hears how it ended.
  world.time().timeScale = 0.0f;
  // 40 frames are about 0.67 seconds, past the placeholder's 0.5.
  for (int i = 0; i < 40; ++i) world.Step(1.0f / 60.0f);
  EXPECT_EQ(answers.back(), (std::pair<std::string, RewardedVideoResult>{"earned", RewardedVideoResult::Earned}));
  // Skipping the placeholder closes the video early.
  ads.rewardedAnswer = RewardedVideoResult::Earned;
  ads.ShowRewardedVideo("GameResultPanel", answerTo("skipped"));
  world.Step(1.0f / 60.0f);
  world.Find("SkipButton")->GetComponent<engine::Button>()->onClick.Invoke();
  world.Step(1.0f / 60.0f);
  // The scripted answer was Earned, so the skip takes precedence over the script.
  EXPECT_EQ(answers.back(), (std::pair<std::string, RewardedVideoResult>{"skipped", RewardedVideoResult::Declined}));
  EXPECT_EQ(answers.size(), 3u) << "each video answers once";
  EXPECT_EQ(world.FindObjectOfType<RewardedVideoPlaceholder>(), nullptr);
  EXPECT_EQ(ads.initializations, 1);
  EXPECT_EQ(ads.interstitials, std::vector<std::string>{"Pause"});
  // The unavailable and the skipped video are recorded like the one that was earned, in the order
  // of the calls.
  EXPECT_EQ(ads.rewardedVideos, (std::vector<std::string>{"GameResultPanel", "SpiningManager", "GameResultPanel"}));
}

TEST(Services, TheRewardedAnswerIsSetByNameFromTheEnvironment) {
  engine::LogRing::SetEcho(false);
  RecordingAdService ads;
  struct Case {
    const char* value;
    bool accepted;
    RewardedVideoResult answer;
  };
  // The order matters: the first two values move the answer away from Earned, the third brings it
  // back, and the refused fourth must leave it as the third set it.
  for (const Case c : {Case{"declined", true, RewardedVideoResult::Declined},
                       Case{"unavailable", true, RewardedVideoResult::Unavailable},
                       Case{"earned", true, RewardedVideoResult::Earned},
                       Case{"EARNED!", false, RewardedVideoResult::Earned}}) {
    setenv(RecordingAdService::kAnswerVariable, c.value, 1);
    EXPECT_EQ(ads.SetAnswerFromEnvironment(), c.accepted) << c.value;
    EXPECT_EQ(ads.rewardedAnswer, c.answer) << c.value;
  }
  // The environment outlasts this test, so the variable is removed for those that follow.
  unsetenv(RecordingAdService::kAnswerVariable);
}

TEST(Services, AReviewRequestThatFailsGivesNoTicket) {
  RecordingReviewService review;
  std::optional<std::string> ticket;
  review.RequestReviewFlow([&](std::optional<std::string> t) { ticket = std::move(t); });
  ASSERT_TRUE(ticket);
  review.LaunchReviewFlow(*ticket, [] {});
  EXPECT_EQ(review.launched, std::vector<std::string>{*ticket});
  review.requestAnswer = false;
  // `ticket` still holds the first request's value here, so it ends up empty only if the callback
  // runs and passes nothing.
  review.RequestReviewFlow([&](std::optional<std::string> t) { ticket = std::move(t); });
  EXPECT_FALSE(ticket);
}

TEST(Services, OnlyPlainWebAddressesReachTheSystem) {
  engine::LogRing::SetEcho(false);
  struct Case {
    const char* url;
    bool opens;
  };
  // The first three need an http or https scheme and a host, and may hold a percent escape or a
  // fragment. The rest fail on another scheme or none, a missing colon, an empty host, or a
  // character such as a quote, backslash, backtick, space, line break or angle bracket.
  const Case cases[] = {
      {"https://store.example/apps/details?id=com.tempestduel.game", true},
      {"http://example.com", true},
      {"https://example.com/a%20b#top", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"/usr/bin/xterm", false},
      {"", false},
      {"ftp://example.com", false},
      {"HTTPS//example.com", false},
      {"https://", false},
      {"https:///path", false},
      {"https://example.com/a\\b", false},
      {"https://example.com/\"; xterm; \"", false},
      {"https://example.com/' && xterm '", false},
      {"https://example.com/`xterm`", false},
      {"https://example.com/ --help", false},
      {"https://example.com/\nsecond", false},
      {"https://example.com/<script>", false},
  };
  // The recorder stands for every service: the check is the interface's, not one backend's.
  RecordingLinkService links;
  for (const Case& c : cases) {
    // Cleared for each address, or one refusal would count for every later case.
    engine::LogRing::Clear();
    EXPECT_EQ(links.OpenURL(c.url), c.opens) << c.url;
    EXPECT_EQ(engine::LogRing::Contains("not a web address"), !c.opens) << c.url;
  }
  // Comparing whole lists shows that accepted addresses arrive unchanged and in order, and that
  // refused ones are not recorded.
  std::vector<std::string> opened;
  for (const Case& c : cases)
    if (c.opens) opened.emplace_back(c.url);
  EXPECT_EQ(links.opened, opened);
  engine::LogRing::SetEcho(true);
}

TEST(Services, TheStoreLinkEncodesTheIdentifierAndRefusesABadPrefix) {
  engine::LogRing::SetEcho(false);
  const std::string prefix = "https://store.example/store/apps/details?id=";
  EXPECT_EQ(StoreListingLink(prefix, kApplicationIdentifier), prefix + "com.tempestduel.game");
  // Whatever an identifier holds, it stays one query value.
  EXPECT_EQ(StoreListingLink(prefix, "a b&c=\"d'#/%~_-."), prefix + "a%20b%26c%3D%22d%27%23%2F%25~_-.");
  // Encoding works byte by byte: the two UTF-8 bytes of one letter become two escapes, and the
  // line break keeps its leading zero as %0A. Bytes above 0x7F must be read as unsigned, since
  // char may be signed.
  EXPECT_EQ(PercentEncode("\xC3\xA9\n"), "%C3%A9%0A");
  // The prefix is checked rather than encoded: a bad one gives no link at all, even with a good
  // identifier.
  for (const char* bad : {"", "market://details?id=", "https://store.example/\"id=", "javascript:x?id="}) {
    engine::LogRing::Clear();
    EXPECT_EQ(StoreListingLink(bad, kApplicationIdentifier), std::nullopt) << bad;
    EXPECT_TRUE(engine::LogRing::Contains("is no web address")) << bad;
  }
  engine::LogRing::SetEcho(true);
}

TEST(Services, LinksGoToTheInstalledServiceAndBackToTheStandIn) {
  RecordingLinkService installed;
  GameServices::InstallLinks(&installed);
  GameServices::Links().OpenURL("https://example.com/a");
  // `installed` is a local object, so it is taken out before it goes out of scope.
  GameServices::InstallLinks(nullptr);
  const std::size_t before = GameServices::LinkStandIn().opened.size();
  GameServices::Links().OpenURL("https://example.com/b");
  EXPECT_EQ(installed.opened, std::vector<std::string>{"https://example.com/a"});
  EXPECT_EQ(GameServices::LinkStandIn().opened.size(), before + 1);
}

TEST(Services, TheLinkButtonsOpenTheirPagesAndRefuseABadSetting) {
  engine::LogRing::SetEcho(false);
  engine::World world;
  RecordingLinkService links;
  GameServices::InstallLinks(&links);
  SoundManager* sounds = world.CreateObject("Sounds")->AddComponent<SoundManager>();
  engine::GameObject* menu = world.CreateObject("Menu");
  engine::Button* rate = engine::ui::CreateButton(*engine::ui::CreateCanvas(world), "Rate", {0.5f, 0.5f}, {0, 0}, {10, 10});
  engine::Button* video = engine::ui::CreateButton(*engine::ui::CreateCanvas(world), "Video", {0.5f, 0.5f}, {0, 0}, {10, 10});
  auto* rateLink = menu->AddComponent<RateAppGooglePlay>();
  rateLink->rateButton = rate;
  rateLink->storeUrl = "https://store.example/store/apps/details?id=";
  auto* videoLink = menu->AddComponent<OpenYouTubeLink>();
  videoLink->button = video;
  videoLink->channelUrl = "https://video.example/@tempestduel";
  auto* social = menu->AddComponent<LeaderBoardButton>();
  social->socialUrl = "https://social.example/tempestduel";
  world.Step(1.0f / 60.0f);  // the first frame binds the buttons
  rate->onClick.Invoke();
  video->onClick.Invoke();
  social->FaceBook();
  // Only the store link gets the application identifier appended; the other two settings are
  // opened as they stand.
  EXPECT_EQ(links.opened, (std::vector<std::string>{"https://store.example/store/apps/details?id=com.tempestduel.game",
                                                    "https://video.example/@tempestduel",
                                                    "https://social.example/tempestduel"}));
  EXPECT_EQ(LeaderBoardButton::instance.get(), social);
  // Three pages were opened but one sound was counted, so the rate and video buttons add none.
  EXPECT_EQ(sounds->soundCount(), 1) << "the social page's click";
  social->Click();
  EXPECT_EQ(sounds->soundCount(), 2);
  EXPECT_EQ(links.opened.size(), 3u) << "a click alone opens nothing";

  // Settings with quotes or another scheme open nothing.
  rateLink->storeUrl = "https://store.example/\" onclick=\"x?id=";
  videoLink->channelUrl = "file:///home";
  social->socialUrl = "javascript:alert(1)";
  // No frame runs between the new settings and these clicks. The handlers bound earlier must read
  // the settings at the click, or the old pages would open again and raise the count above three.
  rate->onClick.Invoke();
  video->onClick.Invoke();
  social->FaceBook();
  EXPECT_EQ(links.opened.size(), 3u);
  GameServices::InstallLinks(nullptr);
  engine::LogRing::SetEcho(true);
}

}  // namespace
}  // namespace tempest::game
