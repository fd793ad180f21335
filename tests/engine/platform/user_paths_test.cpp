/*
 * Checks which source wins when the data and assets folders are looked up, using scoped
 * environment variables and a scratch folder.
 */
#include "engine/platform/user_paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/engine/storage/scratch_dir.h"

namespace tempest::engine {
namespace {

using testing::ScopedEnv;
using testing::ScratchDir;

TEST(UserPaths, DataDirComesFromTheCommandLineThenEnvThenThePreferenceFolder) {
  ScratchDir root;
  const std::string fromFlag = root.File("flag/data");
  const std::string fromEnv = root.File("env/data");
  ScopedEnv xdg("XDG_DATA_HOME", root.File("xdg"));
  // The trailing slash is deliberate: the path is expected back without it.
  ScopedEnv env("TEMPEST_DATA_DIR", fromEnv + "/");

  SetUserDataDirOverride(fromFlag);
  EXPECT_EQ(UserDataDir(), fromFlag);
  // An empty override clears the flag, which lets the environment win and keeps the flag from
  // reaching later tests.
  SetUserDataDirOverride("");
  EXPECT_EQ(UserDataDir(), fromEnv);
  {
    // Hides the variable for this block only, so the lookup falls through to the folder under
    // XDG_DATA_HOME.
    ScopedEnv noEnv("TEMPEST_DATA_DIR", std::nullopt);
    EXPECT_EQ(UserDataDir(), root.File("xdg/Tempest/TempestDuel"));
  }
  for (const std::string& dir : {fromFlag, fromEnv, root.File("xdg/Tempest/TempestDuel")})
    EXPECT_TRUE(std::filesystem::is_directory(dir)) << dir << " was not created";
}

TEST(UserPaths, AssetsRootIsTheEnvOrTheSourceTree) {
  {
    ScopedEnv env("TEMPEST_ASSETS_DIR", "/opt/tempest/assets/");
    EXPECT_EQ(AssetsRoot(), "/opt/tempest/assets");
  }
  ScopedEnv env("TEMPEST_ASSETS_DIR", std::nullopt);
  EXPECT_EQ(AssetsRoot(), std::string(TEMPEST_SOURCE_DIR) + "/assets");
  EXPECT_TRUE(std::filesystem::is_regular_file(AssetsRoot() + "/resources/charpriceinfo.xml"));
}

}  // namespace
}  // namespace tempest::engine
