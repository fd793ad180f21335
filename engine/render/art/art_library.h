#pragma once
// ArtLibrary: generates the game's pictures and keeps them by name.
//
// Start-up pictures are everything menus and HUD need: shared effects, stages, UI, and each
// character's portrait and skill icons (about 130 ms). A character's fighter frames and
// coloured effects (about 50 pictures, 1.5 Mpx, some 80 ms) are its "character art". Generate()
// makes all of it by default; with CharacterArt::OnDemand it leaves the character art to
// EnsureCharacter(), to be called when a fight is about to use the character: making every
// character's art at start-up costs several times the start-up budget and tens of megabytes
// of textures that a phone should not hold for fighters not in the fight.
//
// Names (characters by the name in their CharacterLook, e.g. "kai"); [C] marks character art:
//   [C] fighter/<character>/<State>/<n>   pose frames, e.g. "fighter/kai/Attack1/0"; the states and
//                                     their frame counts are those of the PoseLibrary. All
//                                     frames of a fighter share one pivot: the ground under the
//                                     standing pelvis. Facing right; "Charge" frames carry the aura.
//   fx/hit_spark/<0..3>  fx/dust/<0..4>  fx/explosion/<0..5>  fx/speed_lines  fx/shadow
//   [C] fx/<character>/blast  beam_head  beam_body (tiles in x)  beam_tail  energy_ball  barrier
//                  aura/<0..3>  teleport/<0..2>  charge_dot        (in the character's aura colour)
//   stage/<n>/sky  far  mid  ground   n = index in the stage list (built-in: 0 Rocky Wasteland,
//                                     1 Sky Temple, 2 Night City, 3 Volcano); far, mid and ground
//                                     tile in x; the sky is drawn small, stretch it over the view
//   ui/button_round  ui/button_round_pressed
//   ui/button_rect/<orange|blue|green>  and  .../<colour>_pressed      (nine-slice, see UiArt)
//   ui/joystick_base  ui/joystick_knob  ui/bar_frame  ui/bar_fill/<health|energy|white>  ui/panel
//   ui/coin  ui/diamond  ui/stamina  ui/star_filled  ui/star_empty  ui/lock
//   ui/icon/<attack|jump|defend|charge|teleport|dash|close|pause|play|settings|sound|music|back>
//   ui/skill/<character>/<1|2|3>       beam, blast and ball skills in the character's aura colour
//   ui/portrait/<character>            head and shoulders for the selection screen
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/art/figure_look.h"
#include "engine/render/art/image.h"
#include "engine/render/art/pose.h"
#include "engine/render/art/stage_art.h"

namespace tempest::engine::art {

enum class CharacterArt : std::uint8_t { AtStartUp, OnDemand };

class ArtLibrary {
 public:
  using ImageMap = std::map<std::string, Image>;

  /// Makes the pictures for these characters, poses and stages, replacing what was held; the
  /// characters and poses are kept for EnsureCharacter.
  void Generate(const std::vector<CharacterLook>& characters, const PoseLibrary& poses,
                const std::vector<StageLook>& stages, CharacterArt characterArt = CharacterArt::AtStartUp);
  /// Makes a character's fighter frames and coloured effects unless already made; false (and a
  /// log line) for a name not among the characters.
  bool EnsureCharacter(std::string_view name);
  /// Makes every character's pictures (tools, contact sheets, benchmarks).
  void EnsureAllCharacters();
  /// True when the character's fighter frames and effects are made.
  bool HasCharacter(std::string_view name) const;
  /// The image of that name; null and a log line when there is none.
  const Image* Find(std::string_view name) const;
  /// True when an image of that name exists (no log line).
  bool Contains(std::string_view name) const { return images_.count(std::string(name)) > 0; }
  /// Every image by name.
  const ImageMap& Images() const { return images_; }
  /// Total pixels held, for memory accounting.
  std::size_t PixelCount() const;

 private:
  ImageMap images_;
  std::vector<CharacterLook> characters_;
  PoseLibrary poses_;
  std::set<std::string, std::less<>> made_;  // characters whose frames and effects exist
};

}  // namespace tempest::engine::art
