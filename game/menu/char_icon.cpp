/*
 * Polls the stored player index on each Update and shows the matching portrait, so a new choice
 * appears without any event.
 */
#include "game/menu/char_icon.h"

#include "engine/storage/settings_store.h"
#include "engine/ui/image.h"
#include "game/store/store_keys.h"

namespace tempest::game {

void CharIcon::Update() {
  engine::Image* image = img.get();
  const int index = engine::Settings().GetInt(store_keys::KEY_CURRENT_PLAYER);
  if (!image || index < 0 || static_cast<std::size_t>(index) >= charSprites.size()) return;
  const engine::SpriteRef& sprite = charSprites[static_cast<std::size_t>(index)];
  // Comparing the names first keeps SetSprite for real changes, since this runs on every update.
  if (image->sprite.name != sprite.name) image->SetSprite(sprite.name);
}

void CharIcon::VisitFields(engine::FieldVisitor& v) {
  v.Field("charSprites", charSprites);
  v.Field("img", img);
}

}  // namespace tempest::game
