// Tempest Duel's entry point: reads the command line, picks the backends and runs the loop.
#include <CLI/CLI.hpp>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/balance_command.h"
#include "app/cli_checks.h"
#include "app/fight_command.h"
#include "app/replay_command.h"
#include "engine/content/content_check.h"
#include "engine/host/engine_host.h"
#include "engine/platform/user_paths.h"
#include "engine/storage/sqlite_settings_store.h"
#include "game/art/game_art.h"
#include "game/data/scene_name.h"
#include "game/game_content.h"
#include "game/services/browser_link_service.h"
#include "game/services/desktop_notification_service.h"
#include "game/services/game_clock.h"
#include "game/services/game_services.h"
#include "game/services/review_dialog_service.h"

namespace {

using tempest::engine::EngineHost;
using tempest::engine::EngineHostOptions;

struct Options {
  bool headless = false;
  bool noVsync = false;
  std::string dataDir;
  std::string checkContentDir;
  std::string screenshot;
  std::string scene;
  std::string now;
  std::string windowSize;
  long long frames = 0;
  std::uint64_t seed = 1;
};

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Large buffers (painted pictures, atlas blocks on their way to a texture, sound clips) go back
  // to the system when freed: glibc would otherwise raise this threshold as they come and go and
  // keep their pages in its heap, tens of megabytes that start-up needed once.
  mallopt(M_MMAP_THRESHOLD, 64 * 1024);
#endif
  CLI::App app{"Tempest Duel"};
  Options o;
  app.add_flag("--headless", o.headless, "Run without a window or sound device");
  app.add_option("--frames", o.frames, "Stop after this many ticks of 1/60 s (headless: 600)")
      ->check(tempest::app::WholeNumber(0LL, tempest::app::kMaxRunTicks));
  app.add_option("--seed", o.seed, "Seed of the game's random source")
      ->check(tempest::app::WholeNumber(std::uint64_t{0}, UINT64_MAX));
  app.add_option("--data-dir", o.dataDir, "Folder for saved settings, replays and screenshots");
  app.add_option("--screenshot", o.screenshot, "Write a PNG after --frames ticks (default 60) and exit");
  app.add_option("--scene", o.scene,
                 "Open this scene instead of the main menu: 0_MenuScreen, 1_GameScene, 2_Menu_SelectCharacter, "
                 "4_TutorialScene, or a preview such as sandbox");
  app.add_option("--now", o.now, "The local date and time the game reads (YYYY-MM-DD[THH:MM[:SS]]), for tests")
      ->check([](const std::string& text) {
        return tempest::game::ParseLocalDateTime(text) ? std::string() : std::string("not a date: ") + text.substr(0, 40);
      });
  app.add_flag("--no-vsync", o.noVsync, "Draw as fast as possible (for measurements)");
  app.add_option("--window-size", o.windowSize, "Open the window at WIDTHxHEIGHT (e.g. 2400x1080, a tall phone)")
      ->check(tempest::app::WindowSize());
  CLI::Option* checkContent =
      app.add_option("--check-content", o.checkContentDir,
                     "Check every content file under DIR (default: the shipped assets) and exit")
          ->expected(0, 1);
  tempest::app::FightCommand fight(app);
  tempest::app::ReplayCommand replay(app);
  tempest::app::BalanceCommand balance(app);
  CLI11_PARSE(app, argc, argv);

  if (*checkContent) {
    EngineHostOptions check;
    check.registerContent = tempest::game::RegisterGameContent;
    EngineHost host(check);  // registers every module's content types
    return tempest::engine::RunContentCheck(o.checkContentDir.empty() ? tempest::engine::AssetsRoot()
                                                                      : o.checkContentDir);
  }
  // Before the stored settings open: the simulator's matches keep theirs in memory.
  if (balance.Wanted()) return balance.Run(o.seed, fight.Level());
  if (!o.dataDir.empty()) tempest::engine::SetUserDataDirOverride(o.dataDir);
  // --now goes before TEMPEST_NOW; a bad value of either is reported and the clock keeps local time.
  tempest::game::GameClock::SetNowFromEnvironment();
  if (!o.now.empty()) tempest::game::GameClock::SetNow(tempest::game::ParseLocalDateTime(o.now));
  tempest::game::GameServices::AdStandIn().SetAnswerFromEnvironment();
  tempest::engine::SetSettings(std::make_unique<tempest::engine::SqliteSettingsStore>());

  EngineHostOptions hostOptions;
  hostOptions.headless = o.headless;
  hostOptions.vsync = !o.noVsync;
  if (!o.windowSize.empty())
    tempest::app::ReadWindowSize(o.windowSize, hostOptions.windowWidth, hostOptions.windowHeight);
  hostOptions.seed = o.seed;
  hostOptions.registerContent = tempest::game::RegisterGameContent;
  hostOptions.registerArt = tempest::game::art::RegisterGameArt;
  // The first scene's pictures are painted on workers while the sounds load.
  if (o.scene.empty() && !fight.Wanted() && !replay.Wanted()) hostOptions.artAhead = tempest::game::art::MenuArt();
  if (replay.Wanted()) {
    if (!replay.Load()) return 2;
    replay.Configure(hostOptions);
  } else {
    fight.Configure(hostOptions);
  }
  EngineHost host(hostOptions);
  if (!host.ok()) {
    std::fprintf(stderr, "No display: run with --headless to play without a window.\n");
    return 1;
  }
  // A window has a desktop behind it: links open in its browser, the review prompt is a dialog
  // of the game and notifications go to the desktop's daemon. Headless runs keep the stand-ins.
  if (!o.headless) {
    static tempest::game::BrowserLinkService browser;
    static tempest::game::ReviewDialogService review;
    static tempest::game::DesktopNotificationService notifications;
    review.SetErrorFromEnvironment();
    tempest::game::GameServices::InstallLinks(&browser);
    tempest::game::GameServices::InstallReview(&review);
    tempest::game::GameServices::InstallNotifications(&notifications);
  }
  EngineHost::LoopOptions loop;
  loop.maxTicks = o.frames;
  if (!o.screenshot.empty()) {
    loop.screenshotPath = o.screenshot;
    if (loop.maxTicks == 0) loop.maxTicks = 60;
  }
  if (replay.Wanted()) {
    const int code = replay.Run(host, loop);
    tempest::engine::SetSettings(nullptr);
    return code;
  }
  if (!o.scene.empty()) {
    if (!host.world().scenes().HasScene(o.scene)) {
      std::fprintf(stderr, "--scene: no scene \"%s\" in this build.\n", o.scene.c_str());
      return 2;
    }
    host.LoadScene(o.scene);
  } else if (fight.Wanted()) {
    const int code = fight.Run(host, o.headless, o.seed, loop, replay);
    tempest::engine::SetSettings(nullptr);
    return code;
  } else {
    host.LoadScene(tempest::game::SceneName::menuScene);
  }
  if (o.headless && loop.maxTicks == 0) loop.maxTicks = 600;
  const long long ticks = host.Run(loop);
  if (o.headless) std::printf("{\"frames\":%lld}\n", ticks);
  tempest::engine::SetSettings(nullptr);
  return 0;
}
