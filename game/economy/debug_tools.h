#pragma once
// Whether this build carries the developers' shortcuts (a debug build): the prize wheel's test
// key and the coin buttons. A player's build never answers them.
namespace tempest::game {

#ifdef TEMPEST_DEBUG_TOOLS
inline constexpr bool kDebugTools = true;
#else
inline constexpr bool kDebugTools = false;
#endif

}  // namespace tempest::game
