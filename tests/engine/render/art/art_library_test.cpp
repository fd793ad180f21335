#include "engine/render/art/art_library.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace tempest::engine::art {
namespace {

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

TEST_F(ArtLibraryTest, CharacterPicturesArePaintedOnceWhenFirstAskedFor) {
  ArtLibrary library;
  int kaiRuns = 0;
  library.AddStartUpPainter([](ArtLibrary::ImageMap& out) { out["ui/a"] = Dot(); });
  library.AddStartUpPainter([](ArtLibrary::ImageMap& out) { out["ui/a"] = Dot(2.0f); });  // later painters win
  library.AddCharacterPainter("kai", [&](ArtLibrary::ImageMap& out) {
    ++kaiRuns;
    out["fighter/kai/0"] = Dot();
    out["fighter/kai/1"] = Dot();
  });
  library.AddCharacterPainter("kai", [](ArtLibrary::ImageMap& out) { out["fighter/kai/other"] = Dot(); });
  EXPECT_TRUE(LogRing::Contains("two painters"));

  library.PaintStartUp();
  ASSERT_TRUE(library.Contains("ui/a"));
  EXPECT_EQ(library.Find("ui/a")->pixelsPerUnit, 2.0f);
  EXPECT_FALSE(library.HasCharacter("kai"));
  EXPECT_FALSE(library.Contains("fighter/kai/0"));

  std::vector<std::string> added;
  ASSERT_TRUE(library.EnsureCharacter("kai", &added));
  EXPECT_EQ(added, (std::vector<std::string>{"fighter/kai/0", "fighter/kai/1"}));
  added.clear();
  EXPECT_TRUE(library.EnsureCharacter("kai", &added));  // painted already: nothing new
  EXPECT_TRUE(added.empty());
  EXPECT_EQ(kaiRuns, 1);
  EXPECT_EQ(library.PixelCount(), 3u);

  // A new start-up starts over: the character is painted again when next asked for.
  library.PaintStartUp();
  EXPECT_FALSE(library.HasCharacter("kai"));
  EXPECT_FALSE(library.Contains("fighter/kai/0"));
  library.EnsureAllCharacters();
  EXPECT_EQ(kaiRuns, 2);
  EXPECT_FALSE(library.Contains("fighter/kai/other"));
}

TEST_F(ArtLibraryTest, UnknownNamesAreLogged) {
  ArtLibrary library;
  library.PaintStartUp();  // no painters: an empty library, not an error
  EXPECT_TRUE(library.Images().empty());
  EXPECT_FALSE(library.EnsureCharacter("nobody"));
  EXPECT_TRUE(LogRing::Contains("no character named nobody"));
  EXPECT_EQ(library.Find("ui/none"), nullptr);
  EXPECT_TRUE(LogRing::Contains("no image named ui/none"));
}

}  // namespace
}  // namespace tempest::engine::art
