#pragma once
// BrowserLinkService: links open in the system's browser (a program with a window installs it).
#include "game/services/link_service.h"

namespace tempest::game {

class BrowserLinkService : public LinkService {
 public:
  bool OpenURL(std::string_view url) override;
};

}  // namespace tempest::game
