#pragma once
// Makes the fighter's component and data asset types loadable from content.
#include "engine/content/content_registry.h"

namespace tempest::game {

/// Registers the fighter's components and SkillStatusInfo with `registry`.
void RegisterFighterTypes(engine::ContentRegistry& registry = engine::ContentRegistry::Shared());
/// Registers everything a fighter template and the sandbox scene name: the game's data assets,
/// the fighter, its skill helpers, its AI and the match, camera, controls and sound parts.
void RegisterFighterContent(engine::ContentRegistry& registry = engine::ContentRegistry::Shared());

/// The one-file scene with two fighters on a stage (assets/scenes/sandbox.json): the player's
/// on the keyboard, the other on the enemy side with its AI off, standing.
inline constexpr const char* kSandboxScene = "sandbox";

}  // namespace tempest::game
