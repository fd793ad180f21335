/*
 * Builds JSON text through JsonLine and runs TraceWriter over a stepped World, then checks the
 * text both as raw characters and as parsed JSON. A line is bracketed by Begin and End, with
 * fields, arrays and objects opened and closed in matching order between them. TraceWriter follows
 * Open, one AfterTick per step, then Close, and takes its extra fields from the process-wide
 * TraceRegistry, which the test fills before opening and clears afterwards.
 */
#include "engine/replay/trace_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/world.h"

namespace tempest::engine {
namespace {

TEST(JsonLine, WritesNestedValuesThatParseBack) {
  JsonLine line;
  line.Begin();
  line.Field("tick", 12);
  line.Field("scale", 0.05f);
  line.Field("nan", std::numeric_limits<float>::quiet_NaN());
  line.Field("zero", -0.0f);
  line.Field("name", "say \"hi\"\n\x01");
  line.Field("empty", std::string_view{});  // no data behind it at all
  line.Field("on", true);
  line.Field("at", glm::vec2(1.5f, -2.0f));
  line.NullField("none");
  line.BeginArray("list");
  line.BeginObject();
  line.Field("a", 1);
  line.EndObject();
  line.BeginObject();
  line.EndObject();
  line.EndArray();
  line.BeginArray("numbers");
  line.Element(0.1f);
  line.Element(std::int64_t{3});
  line.EndArray();
  line.BeginObject("inner");
  // Above the signed 32-bit maximum of 2147483647, so a writer that narrowed to int would print a
  // negative number here.
  line.Field("x", std::uint32_t{4000000000u});
  line.EndObject();
  const std::string text(line.End());
  ASSERT_EQ(text.back(), '\n');
  EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line";
  const auto j = nlohmann::json::parse(text);
  EXPECT_EQ(j["tick"], 12);
  EXPECT_EQ(text.find("\"scale\":0.05,"), text.find("\"scale\"")) << text;
  EXPECT_TRUE(j["nan"].is_null());
  // Searches the whole line, so adding a field such as -0.5 to this test would trip it too.
  EXPECT_EQ(text.find("-0"), std::string::npos);
  EXPECT_EQ(j["name"], "say \"hi\"\n\x01");
  EXPECT_EQ(j["empty"], "");
  EXPECT_EQ(j["at"][0], 1.5);
  EXPECT_EQ(j["list"].size(), 2u);
  EXPECT_EQ(j["list"][0]["a"], 1);
  EXPECT_EQ(j["numbers"][1], 3);
  EXPECT_EQ(j["inner"]["x"], 4000000000u);
}

TEST(JsonLine, NumbersHaveAtMostFourDecimals) {
  // Values round to four decimals and then lose trailing zeros: 2.1499982 becomes 2.1500 and
  // prints as 2.15. -0.00004 rounds to zero and drops its sign, while 0.00006 rounds up to 0.0001.
  const std::pair<float, const char*> cases[] = {
      {2.1499982f, "2.15"},  {0.9999764f, "1"},    {-0.00004f, "0"},       {-3.25f, "-3.25"},
      {0.0001f, "0.0001"},   {1234567.0f, "1234567"}, {1.0e9f, "1000000000"}, {-2.5e15f, "-2.5e+15"},
      {0.00006f, "0.0001"},  {-0.05f, "-0.05"},
  };
  JsonLine line;
  for (const auto& [value, text] : cases) {
    line.Begin();
    line.Field("v", value);
    EXPECT_EQ(line.End(), std::string("{\"v\":") + text + "}\n") << value;
  }
}

TEST(TraceWriter, WritesEveryNthTickWithTheRegisteredFields) {
  World world;
  const auto path = std::filesystem::temp_directory_path() / ("tempest-trace-" + std::to_string(::getpid()) + ".jsonl");
  TraceRegistry::Add("test", [](World& w, JsonLine& line) { line.Field("frames", static_cast<std::int64_t>(w.time().frameCount)); });
  TraceWriter trace;
  std::string error;
  EXPECT_FALSE(trace.Open(path.string(), 0, error));
  EXPECT_FALSE(trace.Open("/nonexistent/dir/trace.jsonl", 1, error));
  EXPECT_NE(error.find("cannot write trace /nonexistent/dir/trace.jsonl"), std::string::npos) << error;
  ASSERT_TRUE(trace.Open(path.string(), 3, error)) << error;
  for (std::uint64_t tick = 1; tick <= 10; ++tick) {
    world.Step(1.0f / 60.0f);
    // Set after tick 5 has stepped, so the line for tick 3 still holds 1.0 and the one for tick 6
    // is the first to show 0.5.
    if (tick == 5) world.time().timeScale = 0.5f;
    trace.AfterTick(world, tick);
  }
  EXPECT_TRUE(trace.Close());
  TraceRegistry::Clear();
  std::ifstream in(path);
  std::vector<nlohmann::json> lines;
  for (std::string s; std::getline(in, s);) lines.push_back(nlohmann::json::parse(s));
  std::filesystem::remove(path);
  // Ten ticks at an interval of 3 give lines for ticks 3, 6 and 9; tick 10 writes nothing.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["tick"], 3);
  EXPECT_EQ(lines[2]["tick"], 9);
  EXPECT_EQ(lines[0]["timeScale"], 1.0);
  EXPECT_EQ(lines[1]["timeScale"], 0.5);
  EXPECT_EQ(lines[2]["frames"], 9);
}

}  // namespace
}  // namespace tempest::engine
