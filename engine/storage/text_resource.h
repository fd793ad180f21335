#pragma once
// Built-in text resources: small text files shipped under assets/resources/, loaded by name.
#include <optional>
#include <string>
#include <string_view>

namespace tempest::engine {

/// The text of resource `name`: assets/resources/<name>.xml, .txt or .json, the first that
/// exists. No record (and one log line) when it is missing, unreadable, or the name is not a
/// plain file name (empty, or holding '/', '\\' or "..").
std::optional<std::string> LoadTextResource(std::string_view name);

}  // namespace tempest::engine
