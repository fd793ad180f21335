/*
 * Turns looks files into fighter looks and checks both the list that comes back and what was
 * logged on the way. One test reads the shipped assets, where a single log line is a failure; the
 * other feeds small JSON texts with a fault in each and expects a log line and a usable list. The
 * log ring is shared state, so the fixture silences and empties it before each test.
 */
#include "game/art/figure_look.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.h"
#include "engine/render/art/image.h"
#include "game/art/pose.h"

namespace tempest::game::art {
namespace {

using engine::LogRing;
using engine::art::PackRgba;

class FigureLookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LogRing::SetEcho(false);
    LogRing::Clear();
  }
  void TearDown() override { LogRing::SetEcho(true); }
};

TEST_F(FigureLookTest, ShippedLooksAreDistinctAndClean) {
  const std::string art = std::string(TEMPEST_SOURCE_DIR) + "/assets/art";
  const auto looks = LoadLooks(art + "/looks.json");
  EXPECT_TRUE(LogRing::Lines().empty());
  EXPECT_EQ(looks.size(), 10u);
  // A set drops duplicates, so a set as large as the list proves that no two looks share the
  // value.
  std::set<std::string> names;
  std::set<std::uint32_t> auras, outfits;
  for (const auto& l : looks) {
    names.insert(l.name);
    // Packing gives the set an integer it can order; two colours count as equal when they pack to
    // the same number.
    auras.insert(PackRgba(l.look.aura));
    outfits.insert(PackRgba(l.look.top));
    // Each pose style a look names is shipped and reads clean over the shared poses.
    if (!l.look.poseStyle.empty()) {
      PoseLibrary styled;
      // The shared poses go in first because a style's frames may start from frames the library
      // already holds.
      EXPECT_TRUE(styled.LoadFile(art + "/poses.json"));
      EXPECT_TRUE(styled.LoadFile(art + "/poses/" + l.look.poseStyle + ".json")) << l.name;
    }
  }
  EXPECT_EQ(names.size(), looks.size());
  EXPECT_EQ(auras.size(), looks.size());    // each fighter's energy has its own colour
  EXPECT_EQ(outfits.size(), looks.size());  // and its own costume
  // The message is evaluated only when the check fails, so back() is not called on an empty ring.
  EXPECT_TRUE(LogRing::Lines().empty()) << LogRing::Lines().back();
}

TEST_F(FigureLookTest, BadLooksAreLoggedAndFallBack) {
  struct Case {
    const char* text;
    std::size_t count;   // looks that come back
    const char* logged;
  };
  // Each fault still gives one look, even where no entry is usable; two looks named "a" also come
  // back as one.
  const Case cases[] = {
      {"{oops", 1, "built-in look"},
      {R"({"looks": []})", 1, "no usable look"},
      {R"({"looks": [{"name": "../x"}]})", 1, "/looks/0/name"},
      {R"({"looks": [{"name": "a"}, {"name": "a"}]})", 1, "used twice"},
      {R"({"looks": [{"name": "a", "skin": "pink"}]})", 1, "/looks/0/skin"},
      {R"({"looks": [{"name": "a", "build": "huge"}]})", 1, "/looks/0/build"},
      {R"({"looks": [{"name": "a", "cloak": "#ffffff"}]})", 1, "unknown field"},
      {R"({"looks": [{"name": "a", "cape": "grey"}]})", 1, "/looks/0/cape"},
      {R"({"looks": [{"name": "a", "hairStyle": "spiky"}]})", 1, "/looks/0/hairStyle"},
      {R"({"looks": [{"name": "a", "headwear": "crown"}]})", 1, "/looks/0/headwear"},
      {R"({"looks": [{"name": "a", "poseStyle": "../poses"}]})", 1, "/looks/0/poseStyle"},
  };
  for (const Case& k : cases) {
    // Without this, a line logged by an earlier case could satisfy the check of a later one.
    LogRing::Clear();
    const auto looks = ParseLooks(k.text, "looks.json");
    EXPECT_EQ(looks.size(), k.count) << k.text;
    EXPECT_TRUE(LogRing::Contains(k.logged)) << k.text;
  }
  // A bad field keeps its default, the rest of the look is read.
  const auto looks = ParseLooks(R"({"looks": [{"name": "a", "skin": "pink", "hair": "#ff0000"}]})", "looks.json");
  EXPECT_EQ(looks[0].look.skin, FigureLook{}.skin);
  EXPECT_EQ(looks[0].look.hair, Color(1, 0, 0, 1));
  // A piece given a bad colour stays off.
  EXPECT_FALSE(ParseLooks(R"({"looks": [{"name": "a", "cape": "grey"}]})", "looks.json")[0].look.cape);
  // The counterpart with a good colour shows that the cape above is off because of its value, not
  // because the field goes unread.
  EXPECT_TRUE(ParseLooks(R"({"looks": [{"name": "a", "cape": "#808080"}]})", "looks.json")[0].look.cape);
}

}  // namespace
}  // namespace tempest::game::art
