/*
 * Raises a count shared by the whole program, then logs who made the request.
 */
#include "game/match/ad_requests.h"

#include <string>

#include "engine/core/log.h"

namespace tempest::game {

void AdRequests::ShowInterstitial(std::string_view from) {
  ++interstitials_;
  engine::Log("Interstitial advertisement requested by " + std::string(from));
}

}  // namespace tempest::game
