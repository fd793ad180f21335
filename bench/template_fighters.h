#pragma once
// Two fighters from the shipped Tarvo template on a long ground, in a world of their own with
// input, physics and animation but no pictures: the player's side on the left facing right,
// the enemy's on the right facing left. The fighter and AI benchmarks fight in it.
#include <memory>
#include <string>

#include "engine/anim/anim_content.h"
#include "engine/anim/animation_system.h"
#include "engine/audio/audio_content.h"
#include "engine/content/asset_cache.h"
#include "engine/content/template.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_content.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_content.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/ui_content.h"
#include "game/fighter/player_controller.h"
#include "game/game_content.h"
#include "tests/support/fight_ground.h"

namespace tempest::bench {

struct TemplateFighters {
  TemplateFighters(std::uint64_t seed, float enemyX) : world(seed) {
    engine::RegisterPhysicsContent(registry);
    engine::RegisterRenderContent(registry);
    engine::RegisterAnimContent(registry);
    engine::RegisterAudioContent(registry);
    engine::RegisterUiContent(registry);
    game::RegisterGameContent(registry);
    cache = std::make_unique<engine::AssetCache>(std::string(TEMPEST_SOURCE_DIR) + "/assets", registry);
    const auto* tmpl = dynamic_cast<const engine::Template*>(cache->Load("templates/fighters/tarvo.json"));
    if (!tmpl || !tmpl->root()) return;
    tempest::testing::SetUpFightGround(world);
    player = world.Instantiate(*tmpl->root(), {-2.0f, 0.0f, 0.0f}, engine::Transform::FromEuler({0, 0, 0}))
                 ->GetComponent<game::PlayerController>();
    enemy = world.Instantiate(*tmpl->root(), {enemyX, 0.0f, 0.0f}, engine::Transform::FromEuler({0, 180, 0}))
                ->GetComponent<game::PlayerController>();
    player->currentTypeObject = game::type_object::PLAYER;
    enemy->currentTypeObject = game::type_object::ENEMY;
  }

  /// False when the template did not load.
  bool ok() const { return player && enemy; }

  // In the order they are needed; the world goes first, then the content it was made from.
  engine::ContentRegistry registry;
  std::unique_ptr<engine::AssetCache> cache;
  engine::SpriteLibrary sprites;  // empty: each missing frame is said once, not every frame
  engine::World world;
  game::PlayerController* player = nullptr;
  game::PlayerController* enemy = nullptr;
};

}  // namespace tempest::bench
