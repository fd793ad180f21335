#pragma once
// FigureLook: what makes one fighter's figure its own (colours, hair, headwear, costume pieces,
// build, aura, pose style), and the loader of the character looks in assets/art/looks.json.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/art/art_color.h"
#include "game/art/skeleton.h"

namespace tempest::game::art {

using engine::art::Color;
using engine::art::Hex;

enum class HairStyle : std::uint8_t { Short, Long, Braid, Topknot, Shaved };
enum class Sleeves : std::uint8_t { Long, Short, None };
enum class Headwear : std::uint8_t { None, Headband, Hood, Helm };

/// The colours and pieces of one fighter; an absent optional piece is not worn.
struct FigureLook {
  Color skin = Hex("#e2b48c");
  Color hair = Hex("#4a3020");
  HairStyle hairStyle = HairStyle::Short;
  bool beard = false;                 // in the hair's colour
  Color eyes = Hex("#5a3a22");
  Color top = Hex("#6a7a86");         // tunic and its sleeves
  Sleeves sleeves = Sleeves::Short;
  Color undershirt = Hex("#e8dcc0");  // shows in the tunic's V-neck
  Color belt = Hex("#5a3a26");
  Color trousers = Hex("#3a3e48");
  Color boots = Hex("#4a3428");
  Color wristbands = Hex("#e8dcc0");
  Headwear headwear = Headwear::None;
  Color headwearColor = Hex("#8a2a22");
  std::optional<Color> mask;          // cloth over the mouth and nose
  std::optional<Color> cape;          // hangs from the shoulders behind the body
  std::optional<Color> pauldrons;     // armour plates over the shoulders
  Build build = Build::Normal;
  Color aura = Hex("#ffd84a");        // aura, energy blasts and skill icons
  std::string poseStyle;              // assets/art/poses/<style>.json over the shared poses; empty for none
};

/// A named look: the character's name is used in art names ("fighter/<name>/...").
struct CharacterLook {
  std::string name;
  FigureLook look;
};

/// Reads a looks file: {"looks": [{"name": "...", "skin": "#rrggbb", ...}]}. A bad field is
/// logged with its key path and keeps its default; a file that cannot be read or parsed gives
/// the built-in look (and a log line), so the game always has a fighter to draw.
std::vector<CharacterLook> LoadLooks(const std::filesystem::path& path);
/// The same from text; `source` names it in log lines.
std::vector<CharacterLook> ParseLooks(std::string_view text, std::string_view source);

}  // namespace tempest::game::art
