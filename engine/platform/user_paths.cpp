/*
 * Picks the folders for player data and shipped content from an override, environment variables
 * and defaults. Each call works the choice out anew, so a changed override shows at the next
 * UserDataDir. Nothing here locks, so the override must be set before other threads ask.
 */
#include "engine/platform/user_paths.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"

namespace tempest::engine {
namespace {

std::string& DataDirOverride() {
  static std::string dir;
  return dir;
}

// A variable that is unset and one set to nothing look the same, so both fall through to the next
// choice.
std::string EnvOrEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// Stops at one character, so the root folder "/" survives.
void StripTrailingSeparators(std::string& path) {
  while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
}

// SDL's preference folder (it creates it); when SDL cannot name one (no home folder) we fall
// back to the temporary folder so the game still runs, and say so.
std::string PlatformPrefDir() {
  if (char* pref = SDL_GetPrefPath("Tempest", "TempestDuel")) {
    std::string dir(pref);
    SDL_free(pref);
    return dir;
  }
  std::error_code ec;
  std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
  std::string dir = ((ec ? std::filesystem::path("/tmp") : tmp) / "TempestDuel").string();
  Log("User data: no preference folder (" + std::string(SDL_GetError()) + "), using " + dir);
  return dir;
}

}  // namespace

void SetUserDataDirOverride(std::string dir) { DataDirOverride() = std::move(dir); }

std::string UserDataDir() {
  std::string dir = DataDirOverride();
  if (dir.empty()) dir = EnvOrEmpty("TEMPEST_DATA_DIR");
  if (dir.empty()) dir = PlatformPrefDir();
  StripTrailingSeparators(dir);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // A failure is only logged: the caller still gets the path, and writing there may fail later.
  if (ec) Log("User data: cannot create folder " + dir + ": " + ec.message());
  return dir;
}

std::string AssetsRoot() {
  std::string root = EnvOrEmpty("TEMPEST_ASSETS_DIR");
  if (root.empty()) root = std::string(TEMPEST_SOURCE_DIR) + "/assets";
  StripTrailingSeparators(root);
  return root;
}

}  // namespace tempest::engine
