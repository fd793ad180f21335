#include "game/art/figure_look.h"

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace tempest::game::art {

using namespace engine::art;

namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxLooks = 64;

std::vector<CharacterLook> BuiltIn() { return {CharacterLook{"fighter", FigureLook{}}}; }

// Names end up inside art names and paths: keep them to a plain, safe alphabet.
bool GoodName(const std::string& name) {
  if (name.empty() || name.size() > 32) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
  return true;
}

}  // namespace

std::vector<CharacterLook> ParseLooks(std::string_view text, std::string_view source) {
  const std::string src(source);
  const Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("looks") || !doc["looks"].is_array()) {
    engine::Log("Art: " + src + ": expected {\"looks\": [...]} in valid JSON; using the built-in look");
    return BuiltIn();
  }
  std::vector<CharacterLook> out;
  std::set<std::string> names;
  const Json& list = doc["looks"];
  for (std::size_t i = 0; i < list.size() && out.size() < kMaxLooks; ++i) {
    const std::string at = "/looks/" + std::to_string(i);
    const Json& j = list[i];
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string() || !GoodName(j["name"].get<std::string>())) {
      engine::Log("Art: " + src + ": " + at + "/name: expected a name of letters, digits, '_' or '-'; look skipped");
      continue;
    }
    CharacterLook cl{j["name"].get<std::string>(), FigureLook{}};
    if (!names.insert(cl.name).second) {
      engine::Log("Art: " + src + ": " + at + "/name: \"" + cl.name + "\" is used twice; look skipped");
      continue;
    }
    FigureLook& l = cl.look;
    const std::pair<const char*, Color*> colours[] = {
        {"skin", &l.skin},   {"hair", &l.hair},   {"eyes", &l.eyes},         {"top", &l.top},
        {"undershirt", &l.undershirt}, {"belt", &l.belt}, {"trousers", &l.trousers}, {"boots", &l.boots},
        {"wristbands", &l.wristbands}, {"aura", &l.aura}};
    for (const auto& [key, value] : j.items()) {
      const std::string k = at + "/" + key;
      bool known = key == "name";
      for (const auto& [ck, cp] : colours) {
        if (key != ck) continue;
        known = true;
        if (!value.is_string() || !ParseHexColor(value.get<std::string>(), *cp))
          engine::Log("Art: " + src + ": " + k + ": expected a colour \"#rrggbb\"; default kept");
      }
      if (key == "hairStyle") {
        known = true;
        if (value == "spiky") l.hairStyle = HairStyle::Spiky;
        else if (value == "long") l.hairStyle = HairStyle::Long;
        else if (value == "short") l.hairStyle = HairStyle::Short;
        else engine::Log("Art: " + src + ": " + k + ": expected \"spiky\", \"long\" or \"short\"; default kept");
      } else if (key == "build") {
        known = true;
        if (value == "slim") l.build = Build::Slim;
        else if (value == "normal") l.build = Build::Normal;
        else if (value == "heavy") l.build = Build::Heavy;
        else engine::Log("Art: " + src + ": " + k + ": expected \"slim\", \"normal\" or \"heavy\"; default kept");
      }
      if (!known) engine::Log("Art: " + src + ": " + k + ": unknown field ignored");
    }
    out.push_back(std::move(cl));
  }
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
