// Fuzzes the price list reader (assets/resources/charpriceinfo.xml): any text is refused with
// a log line or read as the prices its items hold.
#include <cstdint>
#include <string_view>

#include "engine/core/log.h"
#include "engine/storage/xml_record_reader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tempest::engine::LogRing::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tempest::engine;
  const std::string_view xml(reinterpret_cast<const char*>(data), size);
  LogRing::Clear();
  const std::optional<PriceInfo> prices = ReadPriceInfo(xml, "fuzz");
  if (!prices && LogRing::Lines().empty()) __builtin_trap();  // a refusal is always told
  return 0;
}
