// The connectivity probe against a page server on this machine: the answers it counts as online,
// the ones it does not, and a server that never answers, which must not hold up a frame.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/services/game_service.h"
#include "tests/game/services/local_http_server.h"

namespace tempest::game {
namespace {

using testing::LocalHttpServer;
using Clock = std::chrono::steady_clock;

// Short waits: the hanging server's case ends in a fraction of a second.
ProbeSettings QuickProbe(const std::string& url) {
  ProbeSettings s;
  s.url = url;
  s.connectTimeoutMs = 300;
  s.totalTimeoutMs = 400;
  return s;
}

bool ProbeNow(const std::string& url) {
  return GetHtmlFromUri(url, QuickProbe(url)).find(kProbeMarker) != std::string::npos;
}

const std::string kPage = "<!doctype html><html itemscope=\"\" itemtype=\"http://schema.org/WebPage\" lang=\"en\">";

TEST(ConnectivityProbe, OnlineOnlyForA2xxPageWithTheMarkerInItsStart) {
  const std::string late = std::string(90, ' ') + kPage;  // the marker past the first 80 characters
  struct Case {
    const char* what;
    std::vector<LocalHttpServer::Piece> answer;
    bool online;
  };
  const Case cases[] = {
      {"the page", {{LocalHttpServer::Answer(200, kPage)}}, true},
      {"299 is still success", {{LocalHttpServer::Answer(299, kPage)}}, true},
      {"204, empty", {{LocalHttpServer::Answer(204, "")}}, false},
      {"a page without the marker", {{LocalHttpServer::Answer(200, "<html><body>captive portal</body></html>")}}, false},
      {"the marker too late", {{LocalHttpServer::Answer(200, late)}}, false},
      {"300", {{LocalHttpServer::Answer(300, kPage)}}, false},
      {"an error page with the marker", {{LocalHttpServer::Answer(500, kPage)}}, false},
      {"the marker split over two writes",
       {{LocalHttpServer::Answer(200, kPage).substr(0, 120)}, {LocalHttpServer::Answer(200, kPage).substr(120), 60}},
       true},
      {"not HTTP", {{"hello\r\n\r\n"}}, false},
  };
  for (const Case& c : cases) {
    LocalHttpServer server(c.answer);
    EXPECT_EQ(ProbeNow(server.Url()), c.online) << c.what;
  }
  // Nobody listening: the server's port once it has closed.
  std::string closed;
  {
    LocalHttpServer gone({});
    closed = gone.Url();
  }
  EXPECT_FALSE(ProbeNow(closed));
}

TEST(ConnectivityProbe, ReadsNoMoreThanTheStartOfAPage) {
  LocalHttpServer server({{LocalHttpServer::Answer(200, std::string(5000, 'x'))}});
  EXPECT_EQ(GetHtmlFromUri(server.Url(), QuickProbe(server.Url())), std::string(kProbeReadLimit, 'x'));
}

TEST(ConnectivityProbe, ASilentServerIsOfflineWithinTheTimeoutAndNoFrameWaitsForIt) {
  engine::LogRing::SetEcho(false);
  LocalHttpServer silent({});
  engine::World world;
  GameService* service = world.CreateObject("GameService")->AddComponent<GameService>();
  service->probe = QuickProbe(silent.Url());
  std::vector<bool> answers;
  const Clock::time_point asked = Clock::now();
  service->CheckConnection([&](bool online) { answers.push_back(online); });
  service->CheckConnection([&](bool online) { answers.push_back(online); });  // shares the running probe
  EXPECT_LT(Clock::now() - asked, std::chrono::milliseconds(100)) << "asking never waits on the network";
  world.Step(1.0f / 60.0f);
  EXPECT_TRUE(answers.empty()) << "the server has not answered yet";
  while (answers.empty() && Clock::now() - asked < std::chrono::seconds(5)) world.Step(1.0f / 60.0f);
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));
  EXPECT_LT(Clock::now() - asked, std::chrono::seconds(2)) << "the total timeout ends the probe";
  EXPECT_TRUE(engine::LogRing::Contains("Connection check: offline"));

  // The next ask probes again: a server that answers now is online.
  LocalHttpServer page({{LocalHttpServer::Answer(200, kPage)}});
  service->probe = QuickProbe(page.Url());
  service->CheckConnection([&](bool online) { answers.push_back(online); });
  while (answers.size() < 3 && Clock::now() - asked < std::chrono::seconds(5)) world.Step(1.0f / 60.0f);
  EXPECT_EQ(answers.back(), true);
  engine::LogRing::SetEcho(true);
}

TEST(ConnectivityProbe, ASecondServiceRemovesItsOwnObject) {
  engine::World world;
  GameService* first = world.CreateObject("GameService")->AddComponent<GameService>();
  world.CreateObject("Copy")->AddComponent<GameService>();
  world.Step(1.0f / 60.0f);
  EXPECT_EQ(GameService::Instance.get(), first);
  EXPECT_EQ(world.Find("Copy"), nullptr);
}

}  // namespace
}  // namespace tempest::game
