/*
 * Checks that ArtLibrary runs a group's painter on demand, assigns image names to groups by the
 * paths they were registered with, and reports names it does not know through the log. Painters
 * here are lambdas that write one-pixel images into the map they are given, so a run counter and
 * the total pixel count show what was painted. The fixture empties LogRing before a test starts,
 * because the assertions search it for message fragments that an earlier test could have left
 * behind.
 */
#include "engine/render/art/art_library.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace tempest::engine::art {
namespace {

// A single opaque white pixel, so PixelCount() equals the number of images painted.
Image Dot(float pixelsPerUnit = 1.0f) {
  Image img;
  img.width = img.height = 1;
  img.pixels = {PackRgba({1, 1, 1, 1})};
  img.pixelsPerUnit = pixelsPerUnit;
  return img;
}

class ArtLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LogRing::SetEcho(false);
    LogRing::Clear();
  }
  void TearDown() override { LogRing::SetEcho(true); }
};

TEST_F(ArtLibraryTest, AGroupIsPaintedOnceWhenFirstAskedFor) {
  ArtLibrary library;
  int kaiRuns = 0;
  library.AddGroup("ui", {"ui/"}, [](ArtLibrary::ImageMap& out) { out["ui/a"] = Dot(); });
  library.AddGroup("kai", {"fighter/kai/", "fx/kai/"}, [&](ArtLibrary::ImageMap& out) {
    ++kaiRuns;
    out["fighter/kai/0"] = Dot();
    out["fx/kai/1"] = Dot(2.0f);
  });
  // A second painter under a taken name is logged and dropped. Its image must not turn up even
  // after PaintAll(), and "kai" stays listed once.
  library.AddGroup("kai", {"fighter/kai/"}, [](ArtLibrary::ImageMap& out) { out["fighter/kai/other"] = Dot(); });
  EXPECT_TRUE(LogRing::Contains("two painters"));
  EXPECT_EQ(library.Groups(), (std::vector<std::string>{"ui", "kai"}));
  EXPECT_FALSE(library.Has("kai"));

  std::vector<std::string> added;
  ASSERT_TRUE(library.Ensure("kai", &added));
  EXPECT_EQ(added, (std::vector<std::string>{"fighter/kai/0", "fx/kai/1"}));
  added.clear();
  EXPECT_TRUE(library.Ensure("kai", &added));  // painted already: nothing new
  EXPECT_TRUE(added.empty());
  EXPECT_EQ(kaiRuns, 1);
  EXPECT_EQ(library.Find("fx/kai/1")->pixelsPerUnit, 2.0f);
  EXPECT_FALSE(library.Contains("ui/a"));

  // A cleared store starts over: the group is painted again when next asked for.
  library.Clear();
  EXPECT_FALSE(library.Has("kai"));
  library.PaintAll();
  EXPECT_EQ(kaiRuns, 2);
  // One pixel from ui/a and two from the kai painter: 1 + 2 = 3.
  EXPECT_EQ(library.PixelCount(), 3u);
  EXPECT_FALSE(library.Contains("fighter/kai/other"));
}

TEST_F(ArtLibraryTest, ANameBelongsToTheGroupOfItsLongestCover) {
  ArtLibrary library;
  const auto none = [](ArtLibrary::ImageMap&) {};
  library.AddGroup("ui", {"ui/"}, none);
  // Without a trailing slash a path does not stretch to longer names: "ui/portrait/kai2" falls
  // back to "ui", and "fx/ring2" has no group. With the slash, "fx/dust/" covers "fx/dust/3" but
  // not "fx/dust" itself.
  library.AddGroup("portrait", {"ui/portrait/kai"}, none);
  library.AddGroup("fx", {"fx/ring", "fx/dust/"}, none);
  const struct {
    const char* name;
    const char* group;  // null: no group
  } cases[] = {
      {"ui/coin", "ui"},          {"ui/portrait/kai", "portrait"}, {"ui/portrait/kai2", "ui"},
      {"fx/ring", "fx"},          {"fx/ring2", nullptr},           {"fx/dust/3", "fx"},
      {"fx/dust", nullptr},       {"stage/0/sky", nullptr},        {"", nullptr},
  };
  for (const auto& c : cases) {
    const std::string* group = library.GroupOf(c.name);
    if (!c.group) {
      EXPECT_EQ(group, nullptr) << c.name;
      continue;
    }
    // Has to be an ASSERT, since the next line dereferences the pointer.
    ASSERT_NE(group, nullptr) << c.name;
    EXPECT_EQ(*group, c.group) << c.name;
  }
}

TEST_F(ArtLibraryTest, UnknownNamesAreLogged) {
  ArtLibrary library;
  library.PaintAll();  // no painters: an empty library, not an error
  EXPECT_TRUE(library.Images().empty());
  EXPECT_FALSE(library.Ensure("nobody"));
  EXPECT_TRUE(LogRing::Contains("no group named nobody"));
  EXPECT_EQ(library.Find("ui/none"), nullptr);
  EXPECT_TRUE(LogRing::Contains("no image named ui/none"));
}

}  // namespace
}  // namespace tempest::engine::art
