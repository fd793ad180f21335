// Fuzzes the stored-record reader (engine/content/json_record.h) with a record shaped like the
// player's wallet and unlocked list: any text leaves the record as it was or overwrites what
// it holds, and whatever the record then holds is written and read back unchanged.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/json_record.h"
#include "engine/core/log.h"

namespace {

using namespace tempest::engine;

struct UnlockedList {
  std::vector<std::string> listCharacterUnlockd;
  std::vector<std::int32_t> prices;
  void VisitFields(FieldVisitor& v) {
    v.Field("listCharacterUnlockd", listCharacterUnlockd);
    v.Field("prices", prices);
  }
};

struct Wallet {
  std::int32_t coin = 120;
  std::int32_t diamon = 3;
  float stamina = 7.5f;
  bool rated = false;
  std::string lastDay = "2026-01-01";
  UnlockedList listCharacterUnlocked;
  void VisitFields(FieldVisitor& v) {
    v.Field("coin", coin);
    v.Field("diamon", diamon);
    v.Field("stamina", stamina);
    v.Field("rated", rated);
    v.Field("lastDay", lastDay);
    v.Field("listCharacterUnlocked", listCharacterUnlocked);
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  LogRing::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Wallet wallet;
  const std::string before = WriteJsonRecord(wallet);
  if (!ReadJsonRecord(text, wallet, "fuzz") && WriteJsonRecord(wallet) != before) __builtin_trap();
  const std::string written = WriteJsonRecord(wallet);
  Wallet back;
  back.coin = -1;  // a field the reader skipped would keep these and show in the text
  back.diamon = -1;
  back.stamina = -1.0f;
  back.rated = !wallet.rated;
  back.lastDay = "x" + wallet.lastDay;
  back.listCharacterUnlocked.listCharacterUnlockd = {"x"};
  back.listCharacterUnlocked.prices = {-1};
  if (!ReadJsonRecord(written, back, "fuzz") || WriteJsonRecord(back) != written) __builtin_trap();
  return 0;
}
