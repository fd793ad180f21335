/*
 * Writes plain structs to JSON text and reads them back through their VisitFields, the one
 * function that serves both directions. Reading works on an object that already holds values:
 * members found in the text replace them, and the others stay. Text that is not a JSON object
 * changes nothing and returns false, while a single member of the wrong kind is skipped and the
 * read still succeeds. Either problem gives one log line, which the fixture keeps off the console
 * and clears before each test.
 */
#include <gtest/gtest.h>

#include "engine/content/json_record.h"
#include "engine/core/log.h"

namespace tempest::engine {
namespace {

// Shaped like the stored wallet: numbers, a nested record holding a list, and a callback
// that is not a field and so is never written.
struct UnlockedList {
  std::vector<std::string> listCharacterUnlockd;
  // The string is the key in the stored text. Changing it would make older text look as if the
  // member were absent, and its value would not be read.
  void VisitFields(FieldVisitor& v) { v.Field("listCharacterUnlockd", listCharacterUnlockd); }
};
struct Wallet {
  std::int32_t coin = 0;
  std::int32_t diamon = 0;
  std::int32_t stamina = 0;
  UnlockedList listCharacterUnlocked;
  std::function<void()> onDataUpdate;
  // The order of these calls is the order of the members in the written text.
  void VisitFields(FieldVisitor& v) {
    v.Field("coin", coin);
    v.Field("diamon", diamon);
    v.Field("stamina", stamina);
    v.Field("listCharacterUnlocked", listCharacterUnlocked);
  }
};

Wallet Sample() {
  Wallet w;
  w.coin = 120;
  w.diamon = 3;
  w.stamina = 7;
  w.listCharacterUnlocked.listCharacterUnlockd = {"Tarvo", "Semrik"};
  // Set so that writing has a real callback to pass over.
  w.onDataUpdate = [] {};
  return w;
}

class JsonRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    LogRing::SetEcho(false);
    LogRing::Clear();
  }
  void TearDown() override { LogRing::SetEcho(true); }
};

TEST_F(JsonRecord, WritesOneCompactObjectInFieldOrder) {
  EXPECT_EQ(WriteJsonRecord(Sample()),
            R"({"coin":120,"diamon":3,"stamina":7,"listCharacterUnlocked":{"listCharacterUnlockd":["Tarvo","Semrik"]}})");
  // Starts from zeros and an empty list, so the values checked below can only come from the text.
  Wallet back;
  EXPECT_TRUE(ReadJsonRecord(WriteJsonRecord(Sample()), back));
  EXPECT_EQ(back.coin, 120);
  EXPECT_EQ(back.listCharacterUnlocked.listCharacterUnlockd, (std::vector<std::string>{"Tarvo", "Semrik"}));
}

TEST_F(JsonRecord, PresentMembersOverwriteAbsentKeepUnknownIgnored) {
  Wallet w = Sample();
  // The record starts out filled, which lets a kept value (120) be told from a reset one (0).
  EXPECT_TRUE(ReadJsonRecord(R"({"diamon": 9, "gems": 4, "listCharacterUnlocked": {"listCharacterUnlockd": []}})", w, "PlayerData"));
  EXPECT_EQ(w.coin, 120);    // absent: kept
  EXPECT_EQ(w.diamon, 9);    // present: overwritten
  EXPECT_EQ(w.stamina, 7);
  EXPECT_TRUE(w.listCharacterUnlocked.listCharacterUnlockd.empty());  // an empty list is a list
  EXPECT_TRUE(LogRing::Lines().empty());  // an unknown member is not a problem
}

TEST_F(JsonRecord, TextThatDoesNotParseChangesNothingAndLogsOneLine) {
  // Two rows break off after a complete "coin": 5, and coin must still be 120: no field may be set
  // until the whole text has parsed. The last three are valid JSON but not objects.
  const char* bad[] = {"", "garbage", R"({"coin": 5, "diamon":)", R"({"coin": 5)", "[1, 2]", "42", "null"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    LogRing::Clear();
    Wallet w = Sample();
    EXPECT_FALSE(ReadJsonRecord(text, w, "PlayerData"));
    EXPECT_EQ(w.coin, 120);
    EXPECT_EQ(w.listCharacterUnlocked.listCharacterUnlockd.size(), 2u);
    ASSERT_EQ(LogRing::Lines().size(), 1u);
    EXPECT_TRUE(LogRing::Contains("PlayerData"));
  }
}

TEST_F(JsonRecord, MembersOfTheWrongKindKeepTheirValuesInOneLogLine) {
  Wallet w = Sample();
  // Still true, because the text itself is a proper object. Text can't fill a number and 1.5 is
  // not whole, so those two keep their values while diamon between them is read.
  EXPECT_TRUE(ReadJsonRecord(R"({"coin": "lots", "diamon": 4, "stamina": 1.5})", w, "PlayerData"));
  EXPECT_EQ(w.coin, 120);
  EXPECT_EQ(w.diamon, 4);
  EXPECT_EQ(w.stamina, 7);
  // Both bad members share one line, so a damaged record can't flood the log.
  ASSERT_EQ(LogRing::Lines().size(), 1u);
  EXPECT_TRUE(LogRing::Contains("/coin"));
  EXPECT_TRUE(LogRing::Contains("/stamina"));
}

}  // namespace
}  // namespace tempest::engine
