#pragma once
// The game's art as the host sees it: the painters of every picture the game shows, handed to
// the engine's art library, and the check of the art files they read.
//
// Names (characters by the name in their CharacterLook, e.g. "kai"). The pictures come in groups,
// each painted the first time a run asks for one of its pictures, or ahead on a worker: the
// menus' pictures (group "ui", but for the prize wheel's own), the shared effects ("fx"), each stage ("stage/<n>"), and per
// character its frames and coloured effects (the group is the character's name, marked [C]
// below), its skill icons ("ui/skill/<character>") and its portrait ("ui/portrait/<character>").
//   [C] fighter/<character>/<State>/<n>   pose frames, e.g. "fighter/kai/Attack1/0"; the states and
//                                     their frame counts are those of the PoseLibrary. All
//                                     frames of a fighter share one pivot: the ground under the
//                                     standing pelvis. Facing right; "Charge" frames carry the aura.
//   fx/hit_spark/<0..3>  fx/hit_flash (white, to tint)  fx/dust/<0..4>  fx/explosion/<0..5>
//   fx/ring (white, to tint)  fx/speed_lines  fx/shadow
//   [C] fx/<character>/blast  beam_head  beam_body (tiles in x)  beam_tail  energy_ball  barrier
//                  aura/<0..3>  teleport/<0..2>  charge_dot        (in the character's aura colour)
//   stage/<n>/sky  far  mid  ground   n = index in assets/art/stages.json; far, mid and ground
//                                     tile in x; the sky is drawn small, stretch it over the view
//   ui/button_round  ui/button_round_pressed
//   ui/button_rect/<orange|blue|green>  and  .../<colour>_pressed      (nine-slice, see UiArt)
//   ui/joystick_base  ui/joystick_knob  ui/bar_frame  ui/bar_fill/<health|energy|white>  ui/panel
//   ui/coin  ui/diamond  ui/stamina  ui/star_filled  ui/star_empty  ui/lock
//   ui/icon/<attack|jump|defend|charge|teleport|dash|close|pause|play|settings|sound|music|back>
//   ui/skill/<character>/<1|2|3>       beam, blast and ball skills in the character's aura colour
//   ui/portrait/<character>            head and shoulders for the selection screen, in its own stance
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/art/figure_look.h"
#include "game/art/pose.h"
#include "game/art/stage_look.h"

namespace tempest::engine {
class ContentRegistry;
namespace art {
class ArtLibrary;
}
}  // namespace tempest::engine

namespace tempest::game::art {

/// What the game's pictures are painted from: the fighters' looks and poses, and the stages.
struct ArtContent {
  std::vector<CharacterLook> looks;
  PoseLibrary poses;                                   // shared by every fighter
  std::map<std::string, PoseLibrary, std::less<>> poseStyles;  // the shared poses with a style's own laid over
  std::vector<StageLook> stages;

  /// Reads looks.json, poses.json, poses/<style>.json for each style a look names, and
  /// stages.json from `artDir`; bad content is logged and falls back as each reader says (a
  /// style whose file is missing moves with the shared poses).
  static ArtContent Load(const std::filesystem::path& artDir);
  /// The poses `look` moves in: its style's, else the shared ones.
  const PoseLibrary& PosesOf(const FigureLook& look) const;
};

/// The group of the menus' and the HUD's pictures, and that of the effects every fight shares.
inline constexpr const char* kUiGroup = "ui";
inline constexpr const char* kSharedEffectsGroup = "fx";
/// The group of the stage at `index` in stages.json.
std::string StageGroup(int index);
/// The groups of a character's portrait and of its skill icons.
std::string PortraitGroup(std::string_view character);
std::string SkillIconGroup(std::string_view character);

/// The groups the main menu's first frame shows (its backdrop stage, buttons, the prize wheel,
/// the two portraits, the effects of its panels), to paint ahead at start-up; anything the menu
/// shows besides is painted on first use.
std::vector<std::string> MenuArt();

/// Hands the painters of every picture above to `library`, group by group; they paint from
/// `content`.
void RegisterArt(engine::art::ArtLibrary& library, ArtContent content);
/// The same from the shipped art files (assets/art): the host's hook.
void RegisterGameArt(engine::art::ArtLibrary& library);
/// Lets the content check read the stages file.
void RegisterArtContent(engine::ContentRegistry& registry);

}  // namespace tempest::game::art
