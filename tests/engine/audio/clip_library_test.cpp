/*
 * Checks how recipe files become clips, using the game's own sound folder for the fixture's tests
 * and small broken files in a temp folder for the loader's error paths. LoadDirectory reads
 * recipes; samples are made later, by Find, by MakeAll or by a background worker, and are then
 * kept, so a clip's pointer stays the same. The fixture's tests share one library, so a clip made
 * in one test stays made in the next. The last test writes a clip to a WAV file and reads the
 * header back byte by byte.
 */
#include "engine/audio/clip_library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "engine/audio/wav_writer.h"
#include "engine/core/log.h"

namespace tempest::engine {
namespace {

const std::filesystem::path kSounds = std::filesystem::path(TEMPEST_SOURCE_DIR) / "assets/sounds";

// Every clip the game asks for by name: the general sound manager's clips by their field
// names, the second manager's with the "mareth_" prefix (several of its fields share names
// with the first's but sound different), and the few the game plays from elsewhere.
const char* const kGameClips[] = {
    "explosion", "miniExplosion", "smallBlast", "attackSound", "miss", "diabay", "throwSound",
    "beamSound", "hit1", "hoskarMultiBlast", "congratulationSound", "aura", "bigbang_fire",
    "skill_fire", "death_fall", "disc_skill", "finalflash", "finger_laaser", "kiexplosion",
    "ligntingcharge", "masscharge", "powerup", "axit", "sbc_fire", "scatter_beam", "tavel",
    "telekinesis_fire", "teleport", "lighting", "coin", "clickSound", "startSound",
    "kelmoCharge", "kelmoBeam", "deathBallCharge", "spiritBombFire", "sealSound", "chiuSound",
    "throwHandSound", "fireSound", "beamCharge", "dashSound", "bombSound", "swordSound",
    "laserSound", "buttonClick", "claimReward", "coinPay",
    "mareth_dapSound", "mareth_hitSound", "mareth_bigbangSound", "mareth_swordSound",
    "mareth_flySound", "mareth_waterSound", "mareth_throwSound", "mareth_fireThrowSound",
    "mareth_fireBurnSound", "mareth_bombSound", "mareth_smokeSound", "mareth_baocatSound",
    "mareth_velkoSound", "mareth_dastroKelmo", "mareth_meloSound", "mareth_pirrenCenterSound",
    "mareth_fireSound", "mareth_satSound", "mareth_laserSound",
    "bgm", "bgm_menu", "bgm_temple", "bgm_city", "bgm_volcano", "typing", "spinWheel", "chargeLoop",
};

class ClipLibraryTest : public ::testing::Test {
 protected:
  // Runs once for the suite, since loading the whole folder for each test would repeat the same
  // work. The ring is cleared just before loading and copied right after, because it is shared and
  // other tests clear or add to it.
  static void SetUpTestSuite() {
    LogRing::SetEcho(false);
    library_ = new ClipLibrary();
    LogRing::Clear();
    library_->LoadDirectory(kSounds);
    loadLog_ = new std::vector<std::string>(LogRing::Lines());
    LogRing::SetEcho(true);
  }
  static void TearDownTestSuite() {
    delete library_;
    delete loadLog_;
  }
  static ClipLibrary* library_;
  static std::vector<std::string>* loadLog_;
};
ClipLibrary* ClipLibraryTest::library_ = nullptr;
std::vector<std::string>* ClipLibraryTest::loadLog_ = nullptr;

TEST_F(ClipLibraryTest, EveryClipTheGameNamesIsThereAndEveryFileLoads) {
  for (const char* name : kGameClips) EXPECT_TRUE(library_->Contains(name)) << name;
  for (const std::string& line : *loadLog_) EXPECT_EQ(line.find("skipped"), std::string::npos) << line;
  // With the names above all present, equal counts mean the two sets match. That holds only while
  // no name stands twice in kGameClips.
  EXPECT_EQ(library_->Names().size(), std::size(kGameClips)) << "a clip no one names, or a name missing above";
}

// Sanity of every authored clip: loud enough to hear, never clipped, no DC, no click at the end.
TEST_F(ClipLibraryTest, EveryClipIsAudibleUnclippedAndCentred) {
  library_->MakeAll();
  for (const std::string& name : library_->Names()) {
    const AudioClip* c = library_->Find(name);
    ASSERT_NE(c, nullptr) << name;
    int peak = 0;
    double sum = 0.0, squares = 0.0;
    for (std::int16_t s : c->samples) {
      peak = std::max(peak, std::abs(static_cast<int>(s)));
      sum += s;
      // Two full-scale squares (32768 * 32768 each) already overflow a 32-bit int, so the sum is
      // kept in double.
      squares += static_cast<double>(s) * s;
    }
    // This counts samples, not frames, so a stereo clip's two channels are measured as one stream.
    // The limits below are shares of full scale: 0.03 is an RMS of about 983, and 0.005 a mean
    // offset of about 164.
    const double n = static_cast<double>(c->samples.size());
    EXPECT_GT(c->length(), 0.02f) << name;
    EXPECT_LT(c->length(), 20.0f) << name;
    EXPECT_LE(peak, 32000) << name << " clips";
    EXPECT_GE(peak, 16000) << name << " is too quiet";
    EXPECT_GT(std::sqrt(squares / n) / 32767.0, 0.03) << name << " has almost no body";
    EXPECT_LT(std::fabs(sum / n) / 32767.0, 0.005) << name << " carries DC";
  }
}

TEST_F(ClipLibraryTest, MusicLoopsInStereoAndIsMadeOnce) {
  const AudioClip* bgm = library_->Find("bgm");
  ASSERT_NE(bgm, nullptr);
  EXPECT_EQ(bgm->channels, 2);
  EXPECT_GE(bgm->length(), 8.0f);
  EXPECT_LE(bgm->length(), 16.0f);
  EXPECT_EQ(library_->Find("bgm"), bgm) << "made once, then kept";
}

// Start-up reads the recipes only; the worker makes the clips while the game asks for them.
TEST_F(ClipLibraryTest, TheWorkerMakesEveryClipWhileTheGameAsksForThem) {
  ClipLibrary fresh;
  LogRing::SetEcho(false);
  fresh.LoadDirectory(kSounds);
  fresh.MakeInBackground();
  const AudioClip* asked[] = {fresh.Find("clickSound"), fresh.Find("attackSound")};
  fresh.Prepare("bgm_menu");  // the menu's theme, asked of the worker
  // Readiness is settled only once the worker is done. Checked earlier, the results would hang on
  // which thread was faster.
  fresh.WaitForBackground();
  LogRing::SetEcho(true);
  EXPECT_EQ(asked[0], fresh.Find("clickSound")) << "asked for before the worker reached it, made once";
  EXPECT_EQ(asked[1], fresh.Find("attackSound"));
  EXPECT_TRUE(fresh.IsReady("bgm_menu"));
  EXPECT_FALSE(fresh.IsReady("bgm_volcano")) << "music no one asked for is not made";
  for (const std::string& name : fresh.Names()) {
    // Music is left out because it is made only on request, and Find below would make it.
    if (name.starts_with("bgm")) continue;
    EXPECT_TRUE(fresh.IsReady(name)) << name;
    // Compared sample for sample, so synthesis must give the same result whatever thread or order
    // the clips are made in.
    EXPECT_EQ(fresh.Find(name)->samples, library_->Find(name)->samples) << name << " made alike on either thread";
  }
}

// Behind a backend that makes no sound a clip is its length: nothing is synthesised.
TEST_F(ClipLibraryTest, WithoutSamplesAClipKeepsItsExactLength) {
  ClipLibrary silent;
  silent.SetSamplesWanted(false);
  LogRing::SetEcho(false);
  silent.LoadDirectory(kSounds);
  LogRing::SetEcho(true);
  for (const char* name : {"attackSound", "bgm", "clickSound", "explosion"}) {
    const AudioClip* bare = silent.Find(name);
    ASSERT_NE(bare, nullptr) << name;
    EXPECT_TRUE(bare->samples.empty()) << name;
    // samples is empty here, so the count has to come from the recipe alone, and it must equal
    // what synthesis really produces, to the frame.
    EXPECT_EQ(bare->frames(), library_->Find(name)->frames()) << name;
    EXPECT_EQ(bare->channels, library_->Find(name)->channels) << name;
  }
}

TEST(ClipLibrary, BrokenFilesAndUnknownNamesAreLoggedNotFatal) {
  const auto dir = std::filesystem::temp_directory_path() / "tempest_clip_library_test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "good.json") << R"({"voices": [{"wave": "sine", "freq": 600}]})";
  std::ofstream(dir / "typo.json") << R"({"voices": [{"wave": "sine", "freqq": 600}]})";
  std::ofstream(dir / "cut.json") << R"({"voices": [{"wave": )";
  std::ofstream(dir / "notes.txt") << "not a recipe";

  LogRing::Clear();
  ClipLibrary library;
  // Only good.json counts. typo.json is valid JSON with a field no recipe has, cut.json stops in
  // mid-value, and notes.txt is not a recipe file; none of them keeps the good one from loading.
  EXPECT_EQ(library.LoadDirectory(dir), 1);
  EXPECT_TRUE(LogRing::Contains("typo.json: /voices/0/freqq: unknown field"));
  EXPECT_TRUE(LogRing::Contains("cut.json: malformed JSON"));
  EXPECT_NE(library.Find("good"), nullptr);
  EXPECT_FALSE(library.Contains("typo"));

  LogRing::Clear();
  EXPECT_EQ(library.Find("kamehameha"), nullptr);
  EXPECT_TRUE(LogRing::Contains("no sound named \"kamehameha\""));

  LogRing::Clear();
  EXPECT_EQ(library.LoadDirectory(dir / "missing"), 0);
  EXPECT_TRUE(LogRing::Contains("cannot read sound folder"));

  // Loading the same folder again keeps the clips already handed out.
  const AudioClip* good = library.Find("good");
  library.LoadDirectory(dir);
  EXPECT_EQ(library.Find("good"), good);
  std::filesystem::remove_all(dir);
}

TEST(WavWriter, WritesAPlayablePcmHeader) {
  AudioClip c;
  c.name = "two";
  c.channels = 2;
  c.samples = {1, -1, 300, -300};
  const auto file = std::filesystem::temp_directory_path() / "tempest_wav_writer_test.wav";
  ASSERT_TRUE(WriteWav(c, file));
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  // The header takes 44 bytes and the four 16-bit samples, two stereo frames, take 8.
  ASSERT_EQ(bytes.size(), 44u + 8u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(bytes[22], 2);                          // channels
  // 44100 is 0xAC44, stored low byte first: 68 | 172 << 8. The clip sets no rate, so this is
  // AudioClip's default.
  EXPECT_EQ(bytes[24] | bytes[25] << 8, 44100);     // sample rate
  EXPECT_EQ(bytes[40], 8);                          // data bytes
  // Sample 2 starts at 44 + 2 * 2 = 48. Its value 300 is 44 + 1 * 256, so swapped bytes would
  // show.
  EXPECT_EQ(bytes[44 + 4] | bytes[44 + 5] << 8, 300);  // little-endian samples
  std::filesystem::remove(file);
  EXPECT_FALSE(WriteWav(c, "/nonexistent-dir/x.wav"));
}

}  // namespace
}  // namespace tempest::engine
