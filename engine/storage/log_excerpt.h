#pragma once
// Quoting outside text (names, stored values, checker reports) into one debug-log line.
#include <cstddef>
#include <string>
#include <string_view>

namespace tempest::engine {

/// `text` made safe for one log line: control bytes become '?', and past `maxBytes` it is cut
/// and ends in "...".
std::string LogExcerpt(std::string_view text, std::size_t maxBytes = 160);

}  // namespace tempest::engine
