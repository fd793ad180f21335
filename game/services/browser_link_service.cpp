#include "game/services/browser_link_service.h"

#include <string>

#include "engine/core/log.h"
#include "engine/platform/url_opener.h"

namespace tempest::game {

bool BrowserLinkService::OpenURL(std::string_view url) {
  // Only web addresses: a link is never a way to start a program or open a local file.
  const bool web = url.starts_with("https://") || url.starts_with("http://");
  if (!web) {
    engine::Log("Refused to open a link that is not a web address: " + std::string(url));
    return false;
  }
  return engine::OpenUrlInBrowser(std::string(url));
}

}  // namespace tempest::game
