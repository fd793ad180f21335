#pragma once
// The roster's content check: each listed character, its fighter template, the template's look
// in art/looks.json and its portrait name one and the same fighter, and none is listed twice.
namespace tempest::engine {
class ContentRegistry;
}

namespace tempest::game {

/// Adds the roster's checks to the character data and the character list.
void RegisterRosterCheck(engine::ContentRegistry& registry);

}  // namespace tempest::game
