/*
 * Paints the whole art library once and checks the pictures by name: that they exist, that their
 * group owns them, that frames share a scale, that repeating pieces join, and that they can be
 * written as PNG. The tests share the painted library and must only read it. The one that checks
 * painting group by group builds a second library, since in the shared one everything is already
 * painted.
 */
#include "game/art/game_art.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/render/art/art_library.h"
#include "game/art/contact_sheet.h"

namespace tempest::game::art {
namespace {

using engine::LogRing;
using engine::art::ArtLibrary;
using engine::art::UnpackRgba;

class GameArtTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, so the cost of painting is paid a single time.
  // The results live in static pointers because each test gets a new fixture object.
  static void SetUpTestSuite() {
    LogRing::SetEcho(false);
    ArtContent content = ArtContent::Load(std::string(TEMPEST_SOURCE_DIR) + "/assets/art");
    FigureLook look;
    look.aura = Hex("#40a0ff");
    // Replaces the loaded looks with a single one, so the character pictures are looked up under
    // "kai" whatever the shipped looks are called.
    content.looks = {{"kai", look}};
    // The poses must be copied here: two lines further down the content is moved into the library
    // and can no longer be read.
    poses_ = new PoseLibrary(content.poses);
    library_ = new ArtLibrary();
    RegisterArt(*library_, std::move(content));
    library_->PaintAll();
    LogRing::SetEcho(true);
  }
  static void TearDownTestSuite() {
    delete library_;
    delete poses_;
  }
  static PoseLibrary* poses_;
  static ArtLibrary* library_;
};

PoseLibrary* GameArtTest::poses_ = nullptr;
ArtLibrary* GameArtTest::library_ = nullptr;

TEST_F(GameArtTest, EveryPictureIsPaintedByTheGroupThatCoversItsName) {
  for (const char* name : {"ui/button_round", "ui/button_rect/orange_pressed", "ui/joystick_knob", "ui/bar_fill/health",
                           "ui/coin", "ui/diamond", "ui/stamina", "ui/star_empty", "ui/lock", "ui/icon/teleport",
                           "ui/icon/pause", "ui/panel", "ui/portrait/kai", "ui/skill/kai/3", "fx/hit_spark/3",
                           "fx/explosion/5", "fx/speed_lines", "stage/3/sky", "stage/0/ground"})
    EXPECT_TRUE(library_->Contains(name)) << name;
  for (const auto& [name, img] : library_->Images()) {
    EXPECT_FALSE(img.empty()) << name;
    // One packed pixel per position; the cast makes the multiplication run in size_t rather than
    // int.
    EXPECT_EQ(img.pixels.size(), static_cast<std::size_t>(img.width) * img.height) << name;
  }
  // A run paints a group when one of its names is first asked for, so every group's pictures
  // must be named by its own covers and by no other group's.
  ArtLibrary one;
  ArtContent content = ArtContent::Load(std::string(TEMPEST_SOURCE_DIR) + "/assets/art");
  content.looks = {{"kai", FigureLook{}}};
  RegisterArt(one, std::move(content));
  std::size_t painted = 0;
  for (const std::string& group : one.Groups()) {
    std::vector<std::string> added;
    ASSERT_TRUE(one.Ensure(group, &added)) << group;
    EXPECT_FALSE(added.empty()) << group;
    for (const std::string& name : added) {
      // Asks the reverse question: a picture painted by this group but covered by another would be
      // looked for in the wrong group at run time.
      const std::string* owner = one.GroupOf(name);
      ASSERT_TRUE(owner) << name;
      EXPECT_EQ(*owner, group) << name;
    }
    painted += added.size();
  }
  // Both libraries are built from the same art folder and one look named "kai", so their totals
  // can be compared. A name painted by two groups would add two to the sum but hold only one place
  // in the full library.
  EXPECT_EQ(painted, library_->Images().size());  // no two groups paint the same name
  EXPECT_EQ(library_->GroupOf("fx/glow_dot"), nullptr);  // the sprite library's own
}

TEST_F(GameArtTest, CharacterArtHasEveryFrameAndEffect) {
  // Frame names already carry state and index, so "Idle/0" is looked up as "fighter/kai/Idle/0".
  for (const auto& [frame, pose] : poses_->Frames()) EXPECT_TRUE(library_->Contains("fighter/kai/" + frame)) << frame;
  for (const char* fx : {"blast", "beam_head", "beam_body", "beam_tail", "laser", "energy_ball", "barrier", "aura/3", "teleport/2", "charge_dot"})
    EXPECT_TRUE(library_->Contains(std::string("fx/kai/") + fx)) << fx;
  // Every frame of a fighter lines up on the same ground point and scale.
  const Image* idle = library_->Find("fighter/kai/Idle/0");
  const Image* kick = library_->Find("fighter/kai/Attack2/1");
  ASSERT_TRUE(idle && kick);
  EXPECT_EQ(idle->pixelsPerUnit, kick->pixelsPerUnit);
  EXPECT_GT(kick->width, idle->width);  // the kick reaches out
}

TEST_F(GameArtTest, RepeatingPiecesJoinSeamlessly) {
  for (const char* name : {"fx/kai/beam_body", "stage/0/far", "stage/1/mid", "stage/2/ground", "stage/3/ground"}) {
    const Image* img = library_->Find(name);
    ASSERT_TRUE(img) << name;
    EXPECT_TRUE(img->tilesX) << name;
    // The last column runs on into the first: their difference is no bigger than between
    // two neighbouring columns inside the picture.
    double seam = 0.0, inside = 0.0;
    for (int y = 0; y < img->height; ++y) {
      // Sums the differences of the four channels between two columns of the same row.
      const auto diff = [&](int a, int b) {
        const glm::vec4 d = UnpackRgba(img->At(a, y)) - UnpackRgba(img->At(b, y));
        return std::abs(d.r) + std::abs(d.g) + std::abs(d.b) + std::abs(d.a);
      };
      seam += diff(img->width - 1, 0);
      inside += diff(img->width / 2, img->width / 2 + 1);
    }
    // The fixed part allows 0.02 a row, for pictures whose middle columns are alike: with 100 rows
    // and an inside sum of 0, the seam may still add up to 2.0.
    EXPECT_LE(seam, inside * 3.0 + 0.02 * img->height) << name;
  }
}

TEST_F(GameArtTest, ContactSheetIsAPng) {
  const auto path = std::filesystem::temp_directory_path() / "tempest_art_sheet_test.png";
  ASSERT_TRUE(WriteContactSheet(library_->Images(), path.string()));
  std::ifstream in(path, std::ios::binary);
  char sig[8] = {};
  in.read(sig, 8);
  // A PNG file starts with a byte that is not text, followed by the letters PNG, hence the offset
  // of one. The buffer starts zeroed, so a failed read cannot match.
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
  std::filesystem::remove(path);
  // The failure below is meant to be logged; this fixture has no per-test set-up, so the echo is
  // switched off and on again here.
  LogRing::SetEcho(false);
  EXPECT_FALSE(WritePng(*library_->Find("ui/coin"), "/nonexistent-dir/x.png"));
  EXPECT_TRUE(LogRing::Contains("could not write PNG"));
  LogRing::SetEcho(true);
}

}  // namespace
}  // namespace tempest::game::art
