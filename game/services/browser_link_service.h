#pragma once
// BrowserLinkService: links open in the system's browser (a program with a window installs it).
#include "game/services/link_service.h"

namespace tempest::game {

/// Hands a checked address to SDL_OpenURL, which starts the desktop's handler directly: no shell
/// ever reads the address.
class BrowserLinkService : public LinkService {
 protected:
  bool Open(const std::string& url) override;
};

}  // namespace tempest::game
