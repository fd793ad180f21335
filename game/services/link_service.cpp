/*
 * Checks an address before the platform's Open sees it; a refused one is logged, cut to 120
 * characters.
 */
#include "game/services/link_service.h"

#include "engine/core/log.h"
#include "game/services/web_link.h"

namespace tempest::game {

bool LinkService::OpenURL(std::string_view url) {
  if (!IsWebAddress(url)) {
    engine::Log("Refused to open a link that is not a web address: " + std::string(url.substr(0, 120)));
    return false;
  }
  return Open(std::string(url));
}

}  // namespace tempest::game
