#pragma once
// The fight's part of the world hash: the state fighters, their AI and the match keep outside
// their declared fields (which the engine hashes already).
namespace tempest::game {

/// Adds the fight's state to engine::WorldHash; calling it again changes nothing.
void RegisterFightHash();

}  // namespace tempest::game
