#pragma once
// FigureLook: what makes one fighter's figure its own (colours, hair, build, aura), and the
// loader of the character looks in assets/art/looks.json.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/art/art_color.h"
#include "game/art/skeleton.h"

namespace tempest::game::art {

using engine::art::Color;
using engine::art::Hex;

enum class HairStyle : std::uint8_t { Spiky, Long, Short };

struct FigureLook {
  Color skin = Hex("#f3c6a0");
  Color hair = Hex("#221c2a");
  HairStyle hairStyle = HairStyle::Spiky;
  Color eyes = Hex("#2d3a8c");
  Color top = Hex("#f07818");         // gi top and sleeves
  Color undershirt = Hex("#2848a8");  // shows in the gi's V-neck
  Color belt = Hex("#2848a8");
  Color trousers = Hex("#f07818");
  Color boots = Hex("#2848a8");
  Color wristbands = Hex("#2848a8");
  Build build = Build::Normal;
  Color aura = Hex("#ffd84a");        // aura, energy blasts and skill icons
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
