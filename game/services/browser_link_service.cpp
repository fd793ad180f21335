/*
 * Passes the address on unchanged and returns the opener's own result.
 */
#include "game/services/browser_link_service.h"

#include "engine/platform/url_opener.h"

namespace tempest::game {

bool BrowserLinkService::Open(const std::string& url) { return engine::OpenUrlInBrowser(url); }

}  // namespace tempest::game
