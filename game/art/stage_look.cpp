/*
 * Turns the JSON text of a stages file into a list of StageLook records. LoadStageLooks reads the
 * file's bytes and passes them to ReadStageLooks, which parses them, has a field reader fill the
 * list through VisitFields, caps its length and then checks the values. Problems are collected in
 * `issues` rather than thrown, and the read goes on wherever a default can stand in. The range
 * checks have to come last, because they overwrite values that the field read has already stored.
 */
#include "game/art/stage_look.h"

#include <fstream>
#include <sstream>

#include "engine/content/field_visitor.h"
#include "engine/content/json_field_reader.h"
#include "engine/core/log.h"

namespace tempest::game::art {
namespace {

using Json = engine::JsonFieldReader::Json;

// Each stage is four pictures, about a megapixel together.
constexpr std::size_t kMaxStages = 16;
// Clouds are drawn one by one at start-up.
constexpr std::int32_t kMaxClouds = 32;

void ColorField(engine::FieldVisitor& v, const char* name, Color& c) { v.VisitColor(name, c.r, c.g, c.b, c.a); }

// Values of the right kind that still make no stage: reported, and the default drawn instead.
void CheckRanges(StageLook& look, const std::string& at, engine::ContentIssues& issues) {
  // A default-built look supplies every fallback below, so the defaults are written down only in
  // the struct.
  const StageLook plain;
  if (look.name.empty()) issues.Add(at + "/name", "expected the stage's name");
  if (look.cloudCount < 0 || look.cloudCount > kMaxClouds) {
    issues.Add(at + "/cloudCount", "expected a count from 0 to " + std::to_string(kMaxClouds));
    look.cloudCount = plain.cloudCount;
  }
  // Asked as "not inside the range" so that NaN, which fails every comparison, is caught too.
  if (!(look.bodyRadius >= 0.0f && look.bodyRadius <= 0.5f)) {
    issues.Add(at + "/bodyRadius", "expected a fraction of the sky's height from 0 to 0.5");
    look.bodyRadius = plain.bodyRadius;
  }
  // The point is judged as a whole: [0.3, 1.2] loses its good x as well and becomes the default
  // (0.7, 0.35).
  const glm::vec2 p = look.bodyAt;
  if (!(p.x >= 0.0f && p.x <= 1.0f && p.y >= 0.0f && p.y <= 1.0f)) {
    issues.Add(at + "/bodyAt", "expected [x, y] within the sky, each from 0 to 1");
    look.bodyAt = plain.bodyAt;
  }
  if (look.seed < 0) {
    issues.Add(at + "/seed", "expected a whole number from 0 up");
    look.seed = plain.seed;
  }
}

}  // namespace

// The strings are the keys looked up in the file, so renaming one changes the file format.
void StageLook::VisitFields(engine::FieldVisitor& v) {
  v.Field("name", name);
  v.Field("scenery", scenery);
  ColorField(v, "skyTop", skyTop);
  ColorField(v, "skyMid", skyMid);
  ColorField(v, "skyHorizon", skyHorizon);
  v.Field("body", body);
  ColorField(v, "bodyColor", bodyColor);
  ColorField(v, "bodyGlow", bodyGlow);
  v.Field("bodyAt", bodyAt);
  v.Field("bodyRadius", bodyRadius);
  v.Field("clouds", clouds);
  ColorField(v, "cloudLit", cloudLit);
  ColorField(v, "cloudShade", cloudShade);
  v.Field("cloudCount", cloudCount);
  v.Field("stars", stars);
  ColorField(v, "farBack", farBack);
  ColorField(v, "farFront", farFront);
  ColorField(v, "haze", haze);
  ColorField(v, "midBase", midBase);
  ColorField(v, "midShade", midShade);
  ColorField(v, "midLight", midLight);
  ColorField(v, "accent", accent);
  ColorField(v, "groundTop", groundTop);
  ColorField(v, "groundBody", groundBody);
  ColorField(v, "groundDeep", groundDeep);
  ColorField(v, "groundLine", groundLine);
  v.Field("seed", seed);
}

std::vector<StageLook> ReadStageLooks(std::string_view text, engine::ContentIssues& issues) {
  // The final `false` turns parse exceptions off; bad text comes back as a discarded value
  // instead, tested next.
  const Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded()) {
    issues.Add("", "expected a stages file in valid JSON");
    return {};
  }
  if (!doc.is_object()) {
    issues.Add("", "expected an object: {\"type\": \"" + std::string(kStageLooksType) + "\", \"stages\": [...]}");
    return {};
  }
  // A missing or wrong type is reported but does not stop the read, unlike the checks around it.
  if (auto type = doc.find("type"); type == doc.end() || *type != kStageLooksType)
    issues.Add("/type", "expected \"" + std::string(kStageLooksType) + "\"");
  // Leaving here guarantees that doc["stages"] exists below; indexing a const JSON object by an
  // absent key is undefined.
  if (!doc.contains("stages")) {
    issues.Add("/stages", "expected the list of stages");
    return {};
  }
  std::vector<StageLook> stages;
  engine::ReadContext context;
  context.issues = &issues;
  // "about" says in the file itself what the fields mean.
  engine::JsonFieldReader(doc, "", context, {"type", "about"}).Read([&](engine::FieldVisitor& v) {
    v.Field("stages", stages);
  });
  if (doc["stages"].is_array() && stages.empty()) issues.Add("/stages", "expected at least one stage");
  // Cut from the end, so the first 16 stages keep their numbers.
  if (stages.size() > kMaxStages) {
    issues.Add("/stages", "expected at most " + std::to_string(kMaxStages) + " stages; the rest are left out");
    stages.resize(kMaxStages);
  }
  // An entry that is not an object stays all default; checking it would add a complaint about its
  // empty name.
  for (std::size_t i = 0; i < stages.size(); ++i)
    if (doc["stages"][i].is_object()) CheckRanges(stages[i], "/stages/" + std::to_string(i), issues);
  return stages;
}

std::vector<StageLook> LoadStageLooks(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log("Art: cannot read stages file " + path.string() + "; no stage is drawn");
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<engine::ContentError> errors;
  engine::ContentIssues issues(path.string(), &errors);
  return ReadStageLooks(text.str(), issues);
}

}  // namespace tempest::game::art
