#pragma once
// StageLook: what makes one stage's backdrop its own (scenery, sky, clouds, palette), and the
// reader of the stage looks in assets/art/stages.json.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/content/content_error.h"
#include "engine/content/enum_names.h"
#include "engine/render/art/art_color.h"

namespace tempest::engine {
class FieldVisitor;
}

namespace tempest::game::art {

using engine::art::Color;
using engine::art::Hex;

enum class Scenery : std::uint8_t { Wasteland, Temple, City, Volcano };
enum class SkyBody : std::uint8_t { None, Sun, Moon };
enum class CloudKind : std::uint8_t { Streaks, Puffs, Smoke };

inline engine::EnumNameTable EnumNames(Scenery) {
  static constexpr engine::EnumName k[] = {{"wasteland", 0}, {"temple", 1}, {"city", 2}, {"volcano", 3}};
  return k;
}
inline engine::EnumNameTable EnumNames(SkyBody) {
  static constexpr engine::EnumName k[] = {{"none", 0}, {"sun", 1}, {"moon", 2}};
  return k;
}
inline engine::EnumNameTable EnumNames(CloudKind) {
  static constexpr engine::EnumName k[] = {{"streaks", 0}, {"puffs", 1}, {"smoke", 2}};
  return k;
}

// A field the file leaves out keeps the plain grey of these defaults.
struct StageLook {
  std::string name;
  Scenery scenery = Scenery::Wasteland;  // picks the silhouettes and mid-ground details
  Color skyTop = Hex("#4a5a78"), skyMid = Hex("#8a9ab4"), skyHorizon = Hex("#d0d6e0");
  SkyBody body = SkyBody::Sun;
  Color bodyColor = Hex("#ffffff"), bodyGlow = Hex("#fff0c8");
  glm::vec2 bodyAt{0.7f, 0.35f};   // in the sky image, normalised (0,0 top-left)
  float bodyRadius = 0.08f;        // fraction of the sky image height
  CloudKind clouds = CloudKind::Streaks;
  Color cloudLit = Hex("#ffffff"), cloudShade = Hex("#b0b8c8");
  std::int32_t cloudCount = 6;
  bool stars = false;
  Color farBack = Hex("#8a94a8"), farFront = Hex("#6a7488");  // two ranges of distant silhouettes
  Color haze = Hex("#c8d0dc");                                // the air at the horizon, mixed into far things
  Color midBase = Hex("#7a7a80"), midShade = Hex("#3a3a44"), midLight = Hex("#e0e0e8");  // fill, shadow, rim light
  Color accent = Hex("#e0a040");                              // windows and neon, lava, temple lacquer
  Color groundTop = Hex("#a0a0a0"), groundBody = Hex("#707070"), groundDeep = Hex("#404040"),
        groundLine = Hex("#303030");
  std::int32_t seed = 1;  // varies the scenery's shapes

  void VisitFields(engine::FieldVisitor& v);
};

/// The "type" a stages file names.
inline constexpr const char* kStageLooksType = "StageLooks";

/// Reads a stages file: {"type": "StageLooks", "stages": [{"name": "...", "skyTop": "#rrggbb",
/// ...}]}; stage n is drawn as "stage/<n>/...". Every problem goes to `issues` with its JSON
/// pointer: a bad field keeps its default, an entry that is not a stage is drawn all default so
/// the stages after it keep their numbers, and text that is no stages file gives none.
std::vector<StageLook> ReadStageLooks(std::string_view text, engine::ContentIssues& issues);
/// Reads the stages file at `path`; problems are logged as content errors naming it.
std::vector<StageLook> LoadStageLooks(const std::filesystem::path& path);

}  // namespace tempest::game::art
