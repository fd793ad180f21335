// The program's own content check passes on everything the game ships.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/e2e/run_program.h"
#include "tests/engine/content/temp_content.h"

namespace tempest {
namespace {

// Runs the real program with --check-content and judges it only by its exit code and printed text.
// With no path the shipped content is checked; the other tests pass a folder, either the stored
// broken samples or a small tree written through TempContent. Those written trees hold chosen
// mistakes, and the tests search the output for exact messages with file and JSON pointer, so
// rewording a message in the checker means changing it here too. No test uses another's files or
// results, so they can run in any order.
TEST(CheckContent, ShippedContentHasNoErrors) {
  const e2e::ProgramResult r = e2e::RunProgram({"--check-content"});
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST(CheckContent, BrokenSamplesAreReportedAndFail) {
  const e2e::ProgramResult r =
      e2e::RunProgram({"--check-content", std::string(TEMPEST_SOURCE_DIR) + "/tests/content_samples"});
  EXPECT_NE(r.exitCode, 0);
  // A non-zero exit alone could also come from a crash, so the output must mention an error as
  // well.
  EXPECT_NE(r.output.find("error"), std::string::npos) << r.output;
}

// Content whose fields read well one by one but not together: the check names file and field.
TEST(CheckContent, AShortComboAndASingleSpawnPointFailWithTheirPointers) {
  engine::content_test::TempContent content;
  // Each field is valid alone, but maxTypeAtk asks for 3 attacks and attackDamages holds 2 values,
  // hence "expected at least 3" below.
  content.Write("templates/fighter.json", R"({"type": "Template", "root": {"name": "Fighter",
    "components": [{"type": "PlayerController", "maxTypeAtk": 3, "attackDamages": [3.0, 4.0]}]}})");
  // The one spawn point names an object that exists in the scene, so only the length of the list
  // is wrong: 1 where at least 2 are expected.
  content.Write("scenes/fight.json", R"({"type": "Scene", "objects": [{"name": "Characters",
    "components": [{"type": "CharacterManager", "spawnPoint": ["Characters/PlayerSpawn"]}],
    "children": [{"name": "PlayerSpawn"}]}]})");
  const e2e::ProgramResult r = e2e::RunProgram({"--check-content", content.root()});
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_NE(r.output.find("error: templates/fighter.json /root/components/0/attackDamages: expected at least 3"),
            std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("error: scenes/fight.json /objects/0/components/0/spawnPoint: expected at least 2"),
            std::string::npos)
      << r.output;
  // The total shows that the two planted mistakes are the only ones reported; anything added to
  // this content must be valid or the count changes.
  EXPECT_NE(r.output.find("2 content error(s)"), std::string::npos) << r.output;
}

// The price list must say what each character's data says, entry for entry and no more.
TEST(CheckContent, APriceListThatDisagreesWithTheCharacterDataFailsNamingTheCharacter) {
  // `prices` goes inside the characters element of the price list; a null `error` means the check
  // must pass.
  struct Case {
    const char* prices;
    const char* error;
  };
  // Prices pair with characters by position, Tarvo 0 then Zhorel 60: the first row is wrong at
  // index 1, the second is one entry short, and the third agrees.
  const Case cases[] = {
      {"<price>0</price><price>4000</price>",
       "error: data/characters/character_list.json /listCharacter/1: Zhorel costs 60 in its data, 4000 in "
       "resources/charpriceinfo.xml; expected <price>0</price><price>60</price>"},
      {"<price>0</price>", "/listCharacter: resources/charpriceinfo.xml lists 1 prices for 2 characters"},
      {"<price>0</price><price>60</price>", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prices);
    engine::content_test::TempContent content;
    content.Write("data/characters/character_list.json", R"({"type": "CharacterListConfig",
      "listCharacter": ["data/characters/tarvo.json", "data/characters/zhorel.json"]})");
    content.Write("data/characters/tarvo.json", R"({"type": "CharacterData", "price": 0, "name": "Tarvo"})");
    content.Write("data/characters/zhorel.json",
                  R"({"type": "CharacterData", "price": 60, "priceType": "DIAMON", "name": "Zhorel"})");
    content.Write("resources/charpriceinfo.xml", std::string("<PriceInfo><characters>") + c.prices +
                                                     "</characters></PriceInfo>");
    const e2e::ProgramResult r = e2e::RunProgram({"--check-content", content.root()});
    // A null `error` must not reach the find below, so the passing row ends here.
    if (!c.error) {
      EXPECT_EQ(r.exitCode, 0) << r.output;
      continue;
    }
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find(c.error), std::string::npos) << r.output;
  }
}

// A roster whose character, fighter, look and portrait disagree: each mismatch is named.
TEST(CheckContent, ARosterThatDisagreesFailsAtEachMismatch) {
  engine::content_test::TempContent content;
  // Only kestra has a look here, so Orlen's fighter, whose look is "orlen", fails.
  content.Write("art/looks.json", R"({"looks": [{"name": "kestra"}]})");
  content.Write("templates/fighters/kestra.json", R"({"type": "Template", "root": {"name": "Kestra",
    "components": [{"type": "Animator", "look": "kestra"}]}})");
  content.Write("templates/fighters/orlen.json", R"({"type": "Template", "root": {"name": "Orlen",
    "components": [{"type": "Animator", "look": "orlen"}]}})");
  // Two mistakes in one file: the name differs from the fighter's "Kestra", and the portrait is
  // Orlen's.
  content.Write("data/characters/kestra.json", R"({"type": "CharacterData", "name": "Kestrel",
    "characterPrefab": "templates/fighters/kestra.json", "selectScreenIcon": "ui/portrait/orlen"})");
  content.Write("data/characters/orlen.json", R"({"type": "CharacterData", "name": "Orlen",
    "characterPrefab": "templates/fighters/orlen.json", "selectScreenIcon": "ui/portrait/orlen"})");
  // Kestra's file stands at indexes 0 and 2, and the repeat is reported at the later one.
  content.Write("data/characters/list.json", R"({"type": "CharacterListConfig", "listCharacter":
    ["data/characters/kestra.json", "data/characters/orlen.json", "data/characters/kestra.json"]})");
  const e2e::ProgramResult r = e2e::RunProgram({"--check-content", content.root()});
  EXPECT_EQ(r.exitCode, 1) << r.output;
  // One run must report all four mismatches, so the check has to carry on after the first; their
  // order and total are not tested.
  for (const char* expected :
       {"error: data/characters/kestra.json /characterPrefab: its fighter is named \"Kestra\", the character \"Kestrel\"",
        "error: data/characters/kestra.json /selectScreenIcon: expected \"ui/portrait/kestra\"",
        "error: data/characters/orlen.json /characterPrefab: its fighter's look \"orlen\" is not in art/looks.json",
        "error: data/characters/list.json /listCharacter/2: \"Kestrel\" is listed twice"})
    EXPECT_NE(r.output.find(expected), std::string::npos) << expected << "\n" << r.output;
}

}  // namespace
}  // namespace tempest
