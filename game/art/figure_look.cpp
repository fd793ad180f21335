/*
 * Turns JSON text describing fighters into a list of named looks, falling back to one built-in
 * look when nothing usable is found. LoadLooks reads a whole file and hands its text to
 * ParseLooks, which does all the checking and logging. Damage is contained at three levels: a
 * broken document gives the built-in look, an entry with a bad or repeated name is skipped, and a
 * bad field keeps its default. The returned list therefore holds at least one look, and its names
 * are distinct.
 */
#include "game/art/figure_look.h"

#include <cctype>
#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace tempest::game::art {

using namespace engine::art;

namespace {

using Json = nlohmann::json;

// Counts accepted looks, not entries: skipped ones use up no room, and entries after the 64th
// accepted look are dropped without a log line.
constexpr std::size_t kMaxLooks = 64;

std::vector<CharacterLook> BuiltIn() { return {CharacterLook{"fighter", FigureLook{}}}; }

// Names end up inside art names and file paths: keep them to a plain, safe alphabet.
bool GoodName(const std::string& name) {
  if (name.empty() || name.size() > 32) return false;
  // The cast matters because isalnum is undefined for negative values, which bytes above 127
  // become where char is signed.
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
  return true;
}

// Sets `out` to the choice `value` names; false when it names none of them.
template <class E>
bool ReadChoice(const Json& value, std::initializer_list<std::pair<const char*, E>> choices, E& out) {
  // A JSON value that is not a string equals none of the words, so numbers or null simply fail to
  // match and leave `out` untouched.
  for (const auto& [word, choice] : choices)
    if (value == word) return out = choice, true;
  return false;
}

template <class E>
std::string ChoiceList(std::initializer_list<std::pair<const char*, E>> choices) {
  std::string list;
  // The three builds come out as "slim", "normal", "heavy", quotes included, ready to follow
  // "expected" in a log line.
  for (const auto& [word, choice] : choices) list += (list.empty() ? "\"" : ", \"") + std::string(word) + "\"";
  return list;
}

}  // namespace

std::vector<CharacterLook> ParseLooks(std::string_view text, std::string_view source) {
  const std::string src(source);
  // The final false turns parse exceptions off; bad syntax yields a discarded value, which the
  // next line tests first.
  const Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("looks") || !doc["looks"].is_array()) {
    engine::Log("Art: " + src + ": expected {\"looks\": [...]} in valid JSON; using the built-in look");
    return BuiltIn();
  }
  std::vector<CharacterLook> out;
  std::set<std::string> names;
  const Json& list = doc["looks"];
  // `i` also counts skipped entries, so the logged path matches the position in the file: after a
  // bad entry 0, the next is still /looks/1.
  for (std::size_t i = 0; i < list.size() && out.size() < kMaxLooks; ++i) {
    const std::string at = "/looks/" + std::to_string(i);
    const Json& j = list[i];
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string() || !GoodName(j["name"].get<std::string>())) {
      engine::Log("Art: " + src + ": " + at + "/name: expected a name of letters, digits, '_' or '-'; look skipped");
      continue;
    }
    CharacterLook cl{j["name"].get<std::string>(), FigureLook{}};
    // The first look to use a name keeps it, and later ones are skipped whole rather than merged.
    if (!names.insert(cl.name).second) {
      engine::Log("Art: " + src + ": " + at + "/name: \"" + cl.name + "\" is used twice; look skipped");
      continue;
    }
    FigureLook& l = cl.look;
    // These tables point into `cl`, so it must stay in place until the field loop is done.
    const std::pair<const char*, Color*> colours[] = {
        {"skin", &l.skin},          {"hair", &l.hair},     {"eyes", &l.eyes},         {"top", &l.top},
        {"undershirt", &l.undershirt}, {"belt", &l.belt},  {"trousers", &l.trousers}, {"boots", &l.boots},
        {"wristbands", &l.wristbands}, {"aura", &l.aura},  {"headwearColor", &l.headwearColor}};
    const std::pair<const char*, std::optional<Color>*> pieces[] = {
        {"mask", &l.mask}, {"cape", &l.cape}, {"pauldrons", &l.pauldrons}};
    // Braces with `auto` make an initializer_list of const char* pairs, the form ReadChoice and
    // ChoiceList need to deduce the enum.
    const auto hairStyles = {std::pair{"short", HairStyle::Short}, std::pair{"long", HairStyle::Long},
                             std::pair{"braid", HairStyle::Braid}, std::pair{"topknot", HairStyle::Topknot},
                             std::pair{"shaved", HairStyle::Shaved}};
    const auto sleeves = {std::pair{"long", Sleeves::Long}, std::pair{"short", Sleeves::Short},
                          std::pair{"none", Sleeves::None}};
    const auto headwear = {std::pair{"none", Headwear::None}, std::pair{"headband", Headwear::Headband},
                           std::pair{"hood", Headwear::Hood}, std::pair{"helm", Headwear::Helm}};
    const auto builds = {std::pair{"slim", Build::Slim}, std::pair{"normal", Build::Normal},
                         std::pair{"heavy", Build::Heavy}};
    for (const auto& [key, value] : j.items()) {
      const std::string k = at + "/" + key;
      const auto bad = [&](const std::string& expected) {
        engine::Log("Art: " + src + ": " + k + ": expected " + expected + "; default kept");
      };
      // The name was handled above; marking it known keeps it from being logged as an unknown
      // field.
      bool known = key == "name";
      for (const auto& [ck, cp] : colours) {
        if (key != ck) continue;
        known = true;
        if (!value.is_string() || !ParseHexColor(value.get<std::string>(), *cp)) bad("a colour \"#rrggbb\"");
      }
      for (const auto& [pk, pp] : pieces) {
        if (key != pk) continue;
        known = true;
        // Parsed into a local first, so a bad colour leaves the optional piece unset instead of
        // putting on a piece.
        Color c;
        if (value.is_string() && ParseHexColor(value.get<std::string>(), c)) *pp = c;
        else bad("a colour \"#rrggbb\"");
      }
      const auto choice = [&](const char* field, auto choices, auto& out) {
        if (key != field) return;
        known = true;
        if (!ReadChoice(value, choices, out)) bad(ChoiceList(choices));
      };
      choice("hairStyle", hairStyles, l.hairStyle);
      choice("sleeves", sleeves, l.sleeves);
      choice("headwear", headwear, l.headwear);
      choice("build", builds, l.build);
      if (key == "beard") {
        known = true;
        if (value.is_boolean()) l.beard = value.get<bool>();
        else bad("true or false");
      } else if (key == "poseStyle") {
        known = true;
        if (value.is_string() && GoodName(value.get<std::string>())) l.poseStyle = value.get<std::string>();
        else bad("a style name of letters, digits, '_' or '-'");
      }
      if (!known) engine::Log("Art: " + src + ": " + k + ": unknown field ignored");
    }
    out.push_back(std::move(cl));
  }
  // Reached with an empty array as well as when each entry was skipped.
  if (out.empty()) {
    engine::Log("Art: " + src + ": no usable look; using the built-in look");
    return BuiltIn();
  }
  return out;
}

std::vector<CharacterLook> LoadLooks(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log("Art: cannot read looks file " + path.string() + "; using the built-in look");
    return BuiltIn();
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseLooks(text.str(), path.string());
}

}  // namespace tempest::game::art
