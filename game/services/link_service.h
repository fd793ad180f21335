#pragma once
// LinkService: opens a web address (the store page, the game's social and video pages) in the
// system's browser.
#include <string_view>

namespace tempest::game {

class LinkService {
 public:
  virtual ~LinkService() = default;
  /// Opens `url`; false when the system could not.
  virtual bool OpenURL(std::string_view url) = 0;
};

}  // namespace tempest::game
