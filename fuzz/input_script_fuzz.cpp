// Fuzzes the input script parser: any text is refused with its file, pointer and reason, or
// read as steps in tick order whose values lie within their documented ranges.
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "engine/replay/input_script.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tempest::engine::LogRing::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tempest::engine;
  const std::string text(reinterpret_cast<const char*>(data), size);
  InputScript script;
  std::string error;
  if (!ParseInputScript(text, "fuzz.json", script, error)) {
    if (!error.starts_with("fuzz.json ")) __builtin_trap();  // the file is always named
    return 0;
  }
  if (!std::is_sorted(script.steps.begin(), script.steps.end(),
                      [](const ScriptStep& a, const ScriptStep& b) { return a.tick < b.tick; }))
    __builtin_trap();
  for (const ScriptStep& s : script.steps) {
    const bool inPicture = s.point.x >= 0.0f && s.point.x <= 1.0f && s.point.y >= 0.0f && s.point.y <= 1.0f;
    if (!inPicture || !(s.value >= -1.0f && s.value <= 1.0f)) __builtin_trap();
    if (s.target == ScriptTarget::Key && s.key == Key::None) __builtin_trap();
  }
  return 0;
}
