#pragma once
// Stored records as JSON texts (the wallet, the unlocked-character list): one compact object,
// members in field order. Reading is forgiving: present members overwrite, absent ones keep
// their values, unknown ones are ignored; a text that does not parse changes nothing.
#include <string>
#include <string_view>

#include "engine/content/json_field_reader.h"
#include "engine/content/json_field_writer.h"

namespace tempest::engine {

/// The compact JSON text of a record's declared fields.
template <class R>
std::string WriteJsonRecord(const R& record) {
  // Visiting needs a mutable record, but the writer only reads it.
  R& r = const_cast<R&>(record);
  return JsonFieldWriter::Write([&](FieldVisitor& v) { r.VisitFields(v); }).dump();
}

namespace content_detail {
/// Parses `text`; null (and one log line naming `source`) when it is not a JSON object.
std::unique_ptr<nlohmann::ordered_json> ParseRecordText(std::string_view text, std::string_view source);
/// Sums up the members that were skipped for holding the wrong kind, in one log line.
void ReportRecordIssues(const std::vector<ContentError>& issues, std::string_view source);
}  // namespace content_detail

/// Overwrites `record` from `text`. False, with the record untouched and one log line naming
/// `source`, when the text is not a JSON object. Members of the wrong kind keep their values.
template <class R>
bool ReadJsonRecord(std::string_view text, R& record, std::string_view source = "record") {
  auto json = content_detail::ParseRecordText(text, source);
  if (!json) return false;
  std::vector<ContentError> issues;
  ContentIssues sink(std::string(source), &issues, false);
  ReadContext ctx;
  ctx.issues = &sink;
  ctx.strict = false;
  JsonFieldReader(*json, "", ctx).Read([&](FieldVisitor& v) { record.VisitFields(v); });
  content_detail::ReportRecordIssues(issues, source);
  return true;
}

}  // namespace tempest::engine
