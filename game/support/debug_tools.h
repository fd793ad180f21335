#pragma once
// Whether this build carries the developers' shortcuts (a debug build): the keys of the debug
// tools (skills, the enemy reset, the hit sound), the skill keys' damage measurement and the
// prize wheel's test key. A player's build never answers them; what the developer overlay
// draws (its buttons and world layers) is the overlay's, in any build.
namespace tempest::game {

#ifdef TEMPEST_DEBUG_TOOLS
inline constexpr bool kDebugTools = true;
#else
inline constexpr bool kDebugTools = false;
#endif

}  // namespace tempest::game
