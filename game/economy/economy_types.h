#pragma once
// The economy's content types: the wallet's counters, the daily reward and the prize wheel.
#include "engine/content/content_registry.h"

namespace tempest::game {

void RegisterEconomyTypes(engine::ContentRegistry& registry);

}  // namespace tempest::game
