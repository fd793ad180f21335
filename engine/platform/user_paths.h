#pragma once
// Where the game keeps the player's files and where it finds its shipped content.
#include <string>

namespace tempest::engine {

/// Points UserDataDir() at `dir` (the command line's --data-dir); an empty text clears it.
void SetUserDataDirOverride(std::string dir);

/// The player's data folder, without a trailing separator; created when missing.
/// Order: --data-dir, then env TEMPEST_DATA_DIR, then the platform's preference folder.
std::string UserDataDir();

/// The root of the shipped content: env TEMPEST_ASSETS_DIR, else the source tree's assets/.
std::string AssetsRoot();

}  // namespace tempest::engine
