// The three difficulty records: they load cleanly, make visibly different opponents, and the
// AI takes the one the settings chose on its first frame. Bad records are mended, not fatal.
#include <string>

#include "engine/content/asset_cache.h"
#include "game/ai/ai_types.h"
#include "game/data/data_registration.h"
#include "tests/engine/content/temp_content.h"
#include "tests/game/ai/ai_fixture.h"

namespace tempest::game::testing {
namespace {

// Deriving from AiTest brings in `info`, whose address differs from the loaded records, so a test
// can tell whether the AI kept it. The registry is declared before the cache because the cache is
// built from it and must be destroyed first. The types are registered in the constructor body,
// before a test asks for a record.
class AiRecords : public AiTest {
 protected:
  AiRecords() : cache(std::string(TEMPEST_SOURCE_DIR) + "/assets", registry) {
    RegisterDataTypes(registry);
    RegisterAiTypes(registry);
  }
  AIInfo* Record(BotLevel level) { return cache.Get<AIInfo>(AIInfo::PathFor(level)); }

  engine::ContentRegistry registry;
  engine::AssetCache cache;
};

TEST_F(AiRecords, ShippedRecordsLoadCleanlyAndGrowHarderFromEasyToHard) {
  AIInfo* easy = Record(BotLevel::EASY);
  AIInfo* normal = Record(BotLevel::NORMAL);
  AIInfo* hard = Record(BotLevel::HARD);
  // Stops the test here if a record failed to load, since the comparisons below dereference all
  // three.
  ASSERT_TRUE(easy && normal && hard);
  for (const engine::ContentError& error : cache.errors()) ADD_FAILURE() << error.ToString();

  // What a player feels: a harder opponent reacts sooner and defends, dashes, dodges and
  // casts more often.
  struct Rising {
    const char* field;
    // A pointer to member, so one loop can read the same field from each record; the falling table
    // reuses the struct.
    float AIInfo::*value;
  };
  const Rising rising[] = {{"percentDefend", &AIInfo::percentDefend},
                           {"percentUseSKillIfAvailable", &AIInfo::percentUseSKillIfAvailable},
                           {"percentDefendSpecialSkill", &AIInfo::percentDefendSpecialSkill},
                           {"percentDashAtk", &AIInfo::percentDashAtk},
                           {"percentDogleSkill", &AIInfo::percentDogleSkill},
                           {"percentUseSkillWhileEnemyUnGetDamage", &AIInfo::percentUseSkillWhileEnemyUnGetDamage}};
  for (const Rising& r : rising) {
    // Strict on both steps, so two difficulties that share a value fail, and easy against hard
    // needs no check of its own.
    EXPECT_LT(easy->*r.value, normal->*r.value) << r.field;
    EXPECT_LT(normal->*r.value, hard->*r.value) << r.field;
  }
  const Rising falling[] = {{"idleCooldown", &AIInfo::idleCooldown},
                            {"timeAfterSkill", &AIInfo::timeAfterSkill},
                            {"delaySwitchDirectionAttack", &AIInfo::delaySwitchDirectionAttack},
                            {"delayChangeBehaviourAfterRunaway", &AIInfo::delayChangeBehaviourAfterRunaway}};
  for (const Rising& r : falling) {
    EXPECT_GT(easy->*r.value, normal->*r.value) << r.field;
    EXPECT_GT(normal->*r.value, hard->*r.value) << r.field;
  }
  // Only the two ends are compared, so normal may equal either of them.
  EXPECT_GT(easy->maxTimeChangeDirection, hard->maxTimeChangeDirection);
  for (const AIInfo* r : {easy, normal, hard}) {
    // The edge thresholds are cumulative bounds, so they must rise.
    EXPECT_LE(r->percentTeleportWhenTouchEdge, r->percentJumpWhenTouchEdge);
    // Equal bounds pass and leave the later choice no share of the draw; bounds of 0.2, 0.5 and
    // 0.8 give shares of 0.2, 0.3 and 0.3.
    EXPECT_LE(r->percentJumpWhenTouchEdge, r->percentChargeWhenTouchEdge);
    EXPECT_LT(r->minX, 0.0f);
    EXPECT_GT(r->maxX, 0.0f);
  }
}

TEST_F(AiRecords, TheAiTakesTheRecordOfTheChosenDifficultyOnItsFirstFrame) {
  AIInfo* records[] = {Record(BotLevel::EASY), Record(BotLevel::NORMAL), Record(BotLevel::HARD)};
  GameSettingConfig settings;
  struct Case {
    const char* name;
    BotLevel level;
    bool withRecord;
    const AIInfo* expected;
  };
  // In the last two cases no record matches the level, so the AI must keep the one it already had.
  const Case cases[] = {{"easy", BotLevel::EASY, true, records[0]},
                        {"normal", BotLevel::NORMAL, true, records[1]},
                        {"hard", BotLevel::HARD, true, records[2]},
                        {"hard without its record", BotLevel::HARD, false, &info},
                        {"out of range", static_cast<BotLevel>(7), true, &info}};
  float x = -6.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings.botLevel = c.level;
    // Each case needs a new fighter because the record is chosen on the AI's first frame; they
    // stand at -4, -2, 0, 2 and 4.
    PlayerController* fighter = AddEnemy(x += 2.0f);
    AI* a = fighter->GetComponent<AI>();
    a->aiInfo = &info;  // the editor's record
    SetField(*a, "gameSettingConfig", &settings);
    SetField(*a, "easyAIInfo", records[0]);
    SetField(*a, "normalAIInfo", records[1]);
    if (c.withRecord) SetField(*a, "hardAIInfo", records[2]);
    // DAMAGED keeps the AI from acting in the frame that picks its record. The fields above must
    // be set before that frame runs.
    a->current_behaviour = type_behaviour::DAMAGED;
    a->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(a->aiInfo.get(), c.expected);
    // The AI holds its own copy of this distance, so the pointer alone would not prove the record
    // was applied.
    EXPECT_FLOAT_EQ(a->dangerDistance, c.expected->dangerDistance);
  }
}

TEST(AiRecord, OutOfRangeValuesAreReportedAndMended) {
  engine::LogRing::SetEcho(false);
  engine::content_test::TempContent content;
  // Six faults: four single values out of range and two pairs in reverse order.
  content.Write("data/ai/bad.json", R"({"type": "AIInfo", "percentDefend": 1.5, "percentDashAtk": -0.2,
    "idleCooldown": -1, "maxTimeChangeDirection": -3, "minX": 5, "maxX": -5,
    "minDangerDistance": 6, "maxDangerDistance": 2})");
  engine::ContentRegistry registry;
  RegisterAiTypes(registry);
  engine::AssetCache cache(content.root(), registry);
  const AIInfo* r = cache.Get<AIInfo>("data/ai/bad.json");
  ASSERT_NE(r, nullptr);
  EXPECT_FLOAT_EQ(r->percentDefend, 1.0f);
  EXPECT_FLOAT_EQ(r->percentDashAtk, 0.0f);
  EXPECT_FLOAT_EQ(r->idleCooldown, 0.0f);
  EXPECT_EQ(r->maxTimeChangeDirection, 0);
  // A reversed pair is swapped, not clamped: 5 and -5 become -5 and 5, and 6 and 2 below become 2
  // and 6.
  EXPECT_FLOAT_EQ(r->minX, -5.0f);
  EXPECT_FLOAT_EQ(r->maxX, 5.0f);
  EXPECT_FLOAT_EQ(r->minDangerDistance, 2.0f);
  EXPECT_FLOAT_EQ(r->maxDangerDistance, 6.0f);
  // One error per reversed pair, not per field: 4 + 2 = 6. The first reported is the fourth field
  // in the text, so errors do not follow the file's order.
  ASSERT_EQ(cache.errors().size(), 6u);
  EXPECT_EQ(cache.errors()[0].pointer, "/maxTimeChangeDirection");
  EXPECT_TRUE(engine::LogRing::Contains("data/ai/bad.json /percentDefend: expected a chance from 0 to 1, found 1.5; 1 used"));
}

}  // namespace
}  // namespace tempest::game::testing
