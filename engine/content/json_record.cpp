/*
 * Turns a stored text into a JSON object or null, and puts everything a read had to skip into a
 * single log line.
 */
#include "engine/content/json_record.h"

#include "engine/content/json_text.h"
#include "engine/core/log.h"

namespace tempest::engine::content_detail {

// The caller owns the tree and must keep it alive while a JsonFieldReader refers to it.
std::unique_ptr<nlohmann::ordered_json> ParseRecordText(std::string_view text, std::string_view source) {
  auto json = std::make_unique<nlohmann::ordered_json>();
  if (std::string problem; !ParseJsonText(text, *json, problem)) {
    Log("Record " + std::string(source) + " is not valid JSON (" + problem + "); kept the current values");
    return nullptr;
  }
  // A text such as [1] parses well but has no members to match with fields.
  if (!json->is_object()) {
    Log("Record " + std::string(source) + " is not a JSON object; kept the current values");
    return nullptr;
  }
  return json;
}

void ReportRecordIssues(const std::vector<ContentError>& issues, std::string_view source) {
  if (issues.empty()) return;
  std::string line = "Record " + std::string(source) + ": kept the current value of";
  for (const ContentError& e : issues) line += " " + e.pointer + " (" + e.message + ")";
  Log(line);
}

}  // namespace tempest::engine::content_detail
