// Tempest Duel's entry point: reads the command line, picks the backends and runs the loop.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "engine/content/content_check.h"
#include "engine/core/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/user_paths.h"
#include "engine/storage/sqlite_settings_store.h"
#include "game/data/data_registration.h"

namespace {

struct Options {
  bool headless = false;
  std::string dataDir;
  std::string checkContentDir;
  int frames = 600;
  std::uint64_t seed = 1;
};

int RunHeadless(const Options& o) {
  tempest::engine::World world(o.seed);
  world.scenes().RegisterScene("Sandbox", [](tempest::engine::World&, tempest::engine::Scene&) {});
  world.scenes().LoadScene("Sandbox");
  tempest::engine::HeadlessRunner(world).Run(o.frames);
  std::printf("{\"frames\":%lld}\n", static_cast<long long>(world.time().frameCount));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Tempest Duel"};
  Options o;
  app.add_flag("--headless", o.headless, "Run without a window");
  app.add_option("--frames", o.frames, "Ticks to run headless")->check(CLI::NonNegativeNumber);
  app.add_option("--seed", o.seed, "Seed of the game's random source");
  app.add_option("--data-dir", o.dataDir, "Folder for saved settings and replays");
  CLI::Option* checkContent =
      app.add_option("--check-content", o.checkContentDir,
                     "Check every content file under DIR (default: the shipped assets) and exit")
          ->expected(0, 1);
  CLI11_PARSE(app, argc, argv);
  if (*checkContent) {
    tempest::game::RegisterDataTypes();
    return tempest::engine::RunContentCheck(o.checkContentDir.empty() ? tempest::engine::AssetsRoot()
                                                                      : o.checkContentDir);
  }
  if (!o.dataDir.empty()) tempest::engine::SetUserDataDirOverride(o.dataDir);
  tempest::engine::SetSettings(std::make_unique<tempest::engine::SqliteSettingsStore>());
  if (o.headless) return RunHeadless(o);
  std::puts("The window is not built yet: run with --headless.");
  return 1;
}
