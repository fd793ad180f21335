// The program version that replays and saved data carry.
namespace tempest::game {
const char* GameVersion() { return TEMPEST_VERSION; }
}  // namespace tempest::game
