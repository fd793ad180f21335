#pragma once
// IconArt: the game's symbols — currency, stars, lock, action and menu icons, and each
// fighter's three skill icons in its aura colour. White symbols with a dark rim read on any
// button; the currency and star icons carry their own colours.
#include <cstdint>

#include "engine/render/art/art_color.h"
#include "engine/render/art/canvas.h"
#include "engine/render/art/image.h"

namespace tempest::game::art {

using engine::art::Canvas;
using engine::art::Color;
using engine::art::Image;

enum class Icon : std::uint8_t {
  Attack, Jump, Defend, Charge, Teleport, Dash, Close, Pause, Play, Settings, Sound, Music, Back
};

class IconArt {
 public:
  static constexpr int kSize = 96;       // icons are square
  static constexpr int kSkillSize = 128;

  /// A gold coin with an embossed star.
  Image Coin();
  /// A cut blue gem.
  Image Diamond();
  /// The stamina (energy) mark: a lightning bolt in a green drop.
  Image Stamina();
  /// A rating star, gold when filled, a dark socket when empty.
  Image Star(bool filled);
  /// A padlock for characters not yet bought.
  Image Lock();
  /// An action or menu symbol.
  Image Symbol(Icon icon);
  /// Skill n (1 beam, 2 blast, 3 ball) as a round badge in the fighter's aura colour.
  Image Skill(int n, const Color& aura);
  /// The lowercase name used in art names ("attack", "settings", ...).
  static const char* NameOf(Icon icon);

 private:
  Canvas& Begin(int size);
  Image End();
  Canvas canvas_;
};

}  // namespace tempest::game::art
