#pragma once
// LinkService: opens a web address (the store page, the game's social and video pages) in the
// system's browser.
#include <string>
#include <string_view>

namespace tempest::game {

/// Every link passes one check here, whatever opens it: a stored or configured value that is not
/// a plain http or https address is refused with a log line and never reaches the system.
class LinkService {
 public:
  virtual ~LinkService() = default;
  /// Opens `url`; false when it is no web address (IsWebAddress) or the system could not.
  bool OpenURL(std::string_view url);

 protected:
  /// Opens a checked web address.
  virtual bool Open(const std::string& url) = 0;
};

}  // namespace tempest::game
