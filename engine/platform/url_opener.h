#pragma once
// Opening a web address in the system's browser.
#include <string>

namespace tempest::engine {

/// Asks the system to open `url` in its browser; false (logged) when it cannot.
bool OpenUrlInBrowser(const std::string& url);

}  // namespace tempest::engine
