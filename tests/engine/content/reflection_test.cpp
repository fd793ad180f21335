/*
 * Passes records with a field of each supported kind through JsonFieldReader and JsonFieldWriter
 * by way of their VisitFields. Write and Read are small wrappers: the first returns the JSON, the
 * second fills the record and returns the errors it met. With them the tests check that values
 * survive the round trip, that short forms are accepted and that wrong kinds are reported by
 * pointer without touching the field. The last test evaluates a Curve on its own.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/content/curve.h"
#include "engine/content/json_field_reader.h"
#include "engine/content/json_field_writer.h"
#include "engine/content/json_record.h"
#include "engine/core/log.h"
#include "engine/render/color.h"
#include "tests/engine/content/sample_types.h"

namespace tempest::engine {
namespace {

using content_test::SampleAsset;
using content_test::SampleMode;
using Json = nlohmann::ordered_json;

// Used both as a nested record and as the element of a list, to take the visitor through more than
// one level.
struct Inner {
  std::int32_t n = 0;
  std::string s;
  void VisitFields(FieldVisitor& v) {
    v.Field("n", n);
    v.Field("s", s);
  }
};

// One field of every kind reflection supports (object references need a tree: see the
// template tests).
struct AllKinds {
  // A new kind of field needs a member here, a line in VisitFields, a row in the round-trip test
  // and its name in the field order test.
  bool b = false;
  std::int32_t i = 0;
  float f = 0.0f;
  double d = 0.0;
  std::string s;
  glm::vec2 v2{0.0f};
  glm::vec3 v3{0.0f};
  Color c;
  SampleMode m = SampleMode::Walk;
  std::array<std::int32_t, 3> arr{};
  std::vector<float> list;
  Inner inner;
  std::vector<Inner> inners;
  SpriteRef sprite;
  ClipRef clip;
  AudioClipRef audio;
  Curve curve;
  AssetRef<SampleAsset> asset;
  void VisitFields(FieldVisitor& v) {
    v.Field("b", b);
    v.Field("i", i);
    v.Field("f", f);
    v.Field("d", d);
    v.Field("s", s);
    v.Field("v2", v2);
    v.Field("v3", v3);
    v.Field("c", c);
    v.Field("m", m);
    v.Field("arr", arr);
    v.Field("list", list);
    v.Field("inner", inner);
    v.Field("inners", inners);
    v.Field("sprite", sprite);
    v.Field("clip", clip);
    v.Field("audio", audio);
    v.Field("curve", curve);
    v.Field("asset", asset);
  }
};

// Takes the record by plain reference because VisitFields also serves reading and so is not const.
Json Write(AllKinds& r) {
  return JsonFieldWriter::Write([&](FieldVisitor& v) { r.VisitFields(v); });
}

std::vector<ContentError> Read(const Json& j, AllKinds& r) {
  std::vector<ContentError> errors;
  // Collects into the local list, and the name given here becomes the file of each error.
  ContentIssues issues("test.json", &errors);
  ReadContext ctx;
  ctx.issues = &issues;
  // The empty text is the pointer of the root, so the first level of fields gets pointers such as
  // "/i".
  JsonFieldReader(j, "", ctx).Read([&](FieldVisitor& v) { r.VisitFields(v); });
  return errors;
}

TEST(Reflection, EveryKindRoundTripsThroughJson) {
  // Each row: a field and a stored value of it. Reading the value into a fresh record and
  // writing that record back must give the same value, different from the default.
  const std::pair<const char*, const char*> rows[] = {
      {"b", "true"},
      {"i", "-42"},
      {"f", "2.5"},
      {"d", "0.125"},
      {"s", "\"h\\u00e9 / ~\""},
      {"v2", "[1.5, -2.0]"},
      {"v3", "[1.0, 2.0, 3.0]"},
      {"c", "[0.5, 0.25, 1.0, 0.75]"},
      {"m", "\"Fly\""},
      {"arr", "[1, 2, 3]"},
      {"list", "[0.5, 1.5, 4.0]"},
      {"inner", "{\"n\": 7, \"s\": \"x\"}"},
      {"inners", "[{\"n\": 1, \"s\": \"a\"}, {\"n\": 2, \"s\": \"b\"}]"},
      {"sprite", "\"portrait_tarvo\""},
      {"clip", "\"Attack1\""},
      {"audio", "\"hit1\""},
      {"curve", "{\"mode\": \"Linear\", \"keys\": [{\"time\": 0.0, \"value\": 1.0}, {\"time\": 1.0, \"value\": 3.0}]}"},
      {"asset", "\"data/good.json\""},
  };
  AllKinds defaults;
  // The written defaults, kept to prove below that each row's value differs from them.
  const Json before = Write(defaults);
  for (const auto& [field, text] : rows) {
    SCOPED_TRACE(field);
    const Json value = Json::parse(text);
    AllKinds r;
    // The object holds just this one field; the others are absent, which is no error.
    EXPECT_TRUE(Read(Json{{field, value}}, r).empty());
    const Json after = Write(r);
    // Exact equality works because the fractions in the rows, such as 2.5 and 0.125, have an exact
    // binary form.
    EXPECT_EQ(after[field], value);
    // If a row used the default value, the check above would pass even with a reader that did
    // nothing.
    EXPECT_NE(before[field], value);
  }
}

TEST(Reflection, WriterKeepsFieldOrderAndIsCompact) {
  Inner r{5, "five"};
  EXPECT_EQ(WriteJsonRecord(r), "{\"n\":5,\"s\":\"five\"}");
  AllKinds all;
  const Json j = Write(all);
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  // This order depends on ordered_json, which keeps members as they were added; the plain json
  // type would sort them by name and start with arr, asset, audio.
  EXPECT_EQ(keys, (std::vector<std::string>{"b", "i", "f", "d", "s", "v2", "v3", "c", "m", "arr", "list",
                                            "inner", "inners", "sprite", "clip", "audio", "curve", "asset"}));
  EXPECT_TRUE(j["sprite"].is_null());  // no reference reads back as none
  EXPECT_TRUE(j["asset"].is_null());
}

TEST(Reflection, ReaderAcceptsTheShortFormsAuthorsWrite) {
  AllKinds r;
  // Short forms in one record: a whole number written as 100.0, a vec3 without z, a colour as hex
  // text, null for no sprite, and a curve with no mode and its keys out of order.
  EXPECT_TRUE(Read(Json::parse(R"({"i": 100.0, "v3": [1, 2], "c": "#FF000080", "sprite": null,
                                   "curve": {"keys": [{"time": 1, "value": 2}, {"time": 0, "value": 1}]}})"),
                   r)
                  .empty());
  EXPECT_EQ(r.i, 100);
  // The missing third component is 0.
  EXPECT_EQ(r.v3, glm::vec3(1, 2, 0));
  EXPECT_FLOAT_EQ(r.c.r, 1.0f);
  EXPECT_FLOAT_EQ(r.c.g, 0.0f);
  // The last hex pair is alpha: 80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(r.c.a, 128.0f / 255.0f, 1e-6f);
  EXPECT_FLOAT_EQ(r.curve.keys.front().time, 0.0f);  // keys are sorted on read
}

TEST(Reflection, WrongKindsAreReportedWithPointerAndKeepTheValue) {
  struct Case {
    const char* json;
    const char* pointer;
    const char* expected;
  };
  // 3000000000 is whole but above 2147483647, the largest 32-bit value. Inside a list the pointer
  // carries the position, so the second of the inners gives /inners/1/n. In a JSON pointer "~" is
  // written ~0 and "/" is written ~1, so the field a~b/c becomes /a~0b~1c.
  const Case cases[] = {
      {R"({"i": 1.5})", "/i", "whole number"},
      {R"({"i": 3000000000})", "/i", "32-bit"},
      {R"({"b": 1})", "/b", "true or false"},
      {R"({"f": "fast"})", "/f", "expected a number, found the text \"fast\""},
      {R"({"v2": [1, 2, 3]})", "/v2", "[x, y]"},
      {R"({"c": "red"})", "/c", "colour"},
      {R"({"m": "Swim"})", "/m", "one of Walk, Run, Fly"},
      {R"({"arr": [1, 2]})", "/arr", "array of 3"},
      {R"({"inners": [{"n": 1}, {"n": "two"}]})", "/inners/1/n", "whole number"},
      {R"({"inner": {"n": 1, "q": 2}})", "/inner/q", "unknown field \"q\" (fields: n, s)"},
      {R"({"list": {"a": 1}})", "/list", "an array"},
      {R"({"a~b/c": 1})", "/a~0b~1c", "unknown field"},
  };
  LogRing::SetEcho(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    AllKinds r;
    // Values other than the defaults, so a field reset to zero by a failed read would show.
    r.i = 9;
    r.f = 9.0f;
    const auto errors = Read(Json::parse(c.json), r);
    // Stops this test if nothing was reported, as the lines below read errors[0].
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].file, "test.json");
    EXPECT_EQ(errors[0].pointer, c.pointer);
    EXPECT_NE(errors[0].message.find(c.expected), std::string::npos) << errors[0].message;
    EXPECT_EQ(r.i, 9);
    EXPECT_EQ(r.f, 9.0f);
  }
  LogRing::SetEcho(true);
}

TEST(ContentCurve, EvaluatesLinearAndSmoothThroughItsKeys) {
  Curve c;
  // Pairs of time and value: a rise from 0 to 2, then a level stretch at 2.
  c.keys = {{0.0f, 0.0f}, {1.0f, 2.0f}, {2.0f, 2.0f}};
  // Both modes must pass through the keys and hold the end values outside them; they may differ
  // only between keys.
  for (CurveMode mode : {CurveMode::Linear, CurveMode::Smooth}) {
    c.mode = mode;
    EXPECT_FLOAT_EQ(c.Evaluate(-1.0f), 0.0f);  // holds before the first key
    EXPECT_FLOAT_EQ(c.Evaluate(1.0f), 2.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(5.0f), 2.0f);   // and after the last
  }
  c.mode = CurveMode::Linear;
  // Half way between the values 0 and 2 in a straight line is 1.
  EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 1.0f);
  c.mode = CurveMode::Smooth;
  // A range instead of one value: it allows for the bend of the smooth curve while still catching
  // a jump to either key.
  EXPECT_GT(c.Evaluate(0.5f), 0.9f);  // rises toward the second key without overshooting zero
  EXPECT_LT(c.Evaluate(0.5f), 1.6f);
  // A curve with no keys gives 0 at the time asked for, so callers need not test for an empty one.
  EXPECT_EQ(Curve{}.Evaluate(1.0f), 0.0f);
}

}  // namespace
}  // namespace tempest::engine
