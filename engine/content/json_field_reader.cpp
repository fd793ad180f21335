/*
 * Fills the declared fields of a record from parsed JSON; a field that is absent or of the wrong
 * kind keeps the value it had. BeginRoot must succeed before any field is visited, and EndRecord
 * closes the root as well as nested records. A visit finds its value through Enter, which extends
 * the shared JSON pointer, and ends with Leave, which cuts it back; records and lists hand that
 * restoring to a frame instead. Mistakes go to the context's issues and reading goes on.
 * References to objects are only queued, for binding later.
 */
#include "engine/content/json_field_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/content/asset_cache.h"
#include "engine/content/content_registry.h"
#include "engine/content/hex_color.h"
#include "engine/content/json_text.h"

namespace tempest::engine {

// The pointer given here starts every error's pointer, so a part of a file can be read on its own.
// The reserved names go first in visited_, which EndRecord relies on.
JsonFieldReader::JsonFieldReader(const Json& object, std::string pointer, ReadContext& context,
                                 std::initializer_list<std::string_view> reserved)
    : root_(object), ctx_(context), pointer_(std::move(pointer)), visited_(reserved),
      reservedCount_(reserved.size()) {}

std::string JsonFieldReader::Describe(const Json& v) {
  switch (v.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return v.get<bool>() ? "true" : "false";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return "the number " + v.dump();
    case Json::value_t::string: {
      std::string s = v.get<std::string>();
      if (s.size() > 40) s = s.substr(0, 40) + "...";
      return "the text \"" + s + "\"";
    }
    case Json::value_t::array: return "an array of " + std::to_string(v.size());
    case Json::value_t::object: return "an object";
    default: return "a value of another kind";
  }
}

void JsonFieldReader::Expected(std::string_view what, const Json& found) {
  ctx_.issues->Add(pointer_, "expected " + std::string(what) + ", found " + Describe(found));
}

// Finds the value to read and extends pointer_ to it, keeping the old length for Leave. Null means
// the JSON has no such value: nothing was pushed, so the caller must return without calling Leave.
const JsonFieldReader::Json* JsonFieldReader::Enter(const char* name) {
  Frame& f = frames_.back();
  const Json* found = nullptr;
  std::size_t length = pointer_.size();
  if (!name) {
    // List elements have no name; the frame counts them, so they must be visited in order.
    const std::size_t i = f.nextElement++;
    if (i < f.node->size()) {
      found = &(*f.node)[i];
      AppendPointerToken(pointer_, std::to_string(i));
    }
  } else {
    // Recorded even when the JSON lacks it, so an error about a misspelt field can list this one.
    visited_.push_back(name);
    auto it = f.node->find(name);
    if (it != f.node->end()) {
      found = &*it;
      AppendPointerToken(pointer_, name);
    }
  }
  if (found) entered_.push_back(length);
  return found;
}

void JsonFieldReader::Leave() {
  pointer_.resize(entered_.back());
  entered_.pop_back();
}

bool JsonFieldReader::BeginRoot() {
  if (!root_.is_object()) {
    Expected("an object", root_);
    return false;
  }
  frames_.push_back(Frame{&root_, pointer_.size(), 0, 0});
  return true;
}

void JsonFieldReader::VisitBool(const char* name, bool& v) {
  const Json* j = Enter(name);
  if (!j) return;
  if (j->is_boolean())
    v = j->get<bool>();
  else
    Expected("true or false", *j);
  Leave();
}

void JsonFieldReader::VisitInt(const char* name, std::int32_t& v) {
  const Json* j = Enter(name);
  if (!j) return;
  // Whole numbers written as 100.0 are accepted; fractions and out-of-range values are not.
  const bool whole = j->is_number_integer() || j->is_number_unsigned() ||
                     (j->is_number_float() && std::floor(j->get<double>()) == j->get<double>());
  // A double holds every 32-bit integer exactly, so one range test serves all number forms:
  // 3000000000 is refused, and a huge unsigned value never reaches the conversion to std::int64_t.
  const double d = j->is_number() ? j->get<double>() : 0.0;
  if (whole && d >= std::numeric_limits<std::int32_t>::min() &&
      d <= std::numeric_limits<std::int32_t>::max())
    v = static_cast<std::int32_t>(j->is_number_float() ? d : static_cast<double>(j->get<std::int64_t>()));
  else
    Expected("a 32-bit whole number", *j);
  Leave();
}

void JsonFieldReader::VisitFloat(const char* name, float& v) {
  const Json* j = Enter(name);
  if (!j) return;
  // An empty result covers both a wrong kind and a number out of range, hence the two messages.
  if (const std::optional<float> f = JsonFloat(*j))
    v = *f;
  else
    Expected(j->is_number() ? "a number within a float's range" : "a number", *j);
  Leave();
}

void JsonFieldReader::VisitDouble(const char* name, double& v) {
  const Json* j = Enter(name);
  if (!j) return;
  if (j->is_number())
    v = j->get<double>();
  else
    Expected("a number", *j);
  Leave();
}

void JsonFieldReader::VisitString(const char* name, std::string& v) {
  const Json* j = Enter(name);
  if (!j) return;
  if (j->is_string())
    v = j->get<std::string>();
  else
    Expected("a text", *j);
  Leave();
}

// Every element is checked before the first is written, so on failure `out` keeps its values.
// `max` must not exceed the room in `out`.
bool JsonFieldReader::ReadNumbers(const Json& j, float* out, std::size_t min, std::size_t max) {
  if (!j.is_array() || j.size() < min || j.size() > max ||
      !std::all_of(j.begin(), j.end(), [](const Json& e) { return JsonFloat(e).has_value(); }))
    return false;
  for (std::size_t i = 0; i < j.size(); ++i) out[i] = *JsonFloat(j[i]);
  return true;
}

void JsonFieldReader::VisitVec2(const char* name, glm::vec2& v) {
  const Json* j = Enter(name);
  if (!j) return;
  float f[2];
  if (ReadNumbers(*j, f, 2, 2))
    v = {f[0], f[1]};
  else
    Expected("[x, y]", *j);
  Leave();
}

void JsonFieldReader::VisitVec3(const char* name, glm::vec3& v) {
  const Json* j = Enter(name);
  if (!j) return;
  float f[3] = {0, 0, 0};  // [x, y] is enough in a 2D game: z is then 0
  if (ReadNumbers(*j, f, 2, 3))
    v = {f[0], f[1], f[2]};
  else
    Expected("[x, y, z]", *j);
  Leave();
}

namespace {

// "#RRGGBB" or "#RRGGBBAA".
bool IsHexColor(std::string_view s, float (&out)[4]) { return s.starts_with('#') && ParseHexDigits(s.substr(1), out); }

}  // namespace

void JsonFieldReader::VisitColor(const char* name, float& r, float& g, float& b, float& a) {
  const Json* j = Enter(name);
  if (!j) return;
  float f[4] = {1, 1, 1, 1};  // [r, g, b] is opaque
  // A failed array read leaves f alone, so the text form starts from the same opaque default:
  // "#FF0000" gives 1, 0, 0, 1.
  if (ReadNumbers(*j, f, 3, 4) || (j->is_string() && IsHexColor(j->get<std::string>(), f))) {
    r = f[0];
    g = f[1];
    b = f[2];
    a = f[3];
  } else {
    Expected("a colour: [r, g, b, a] from 0 to 1, or \"#RRGGBBAA\"", *j);
  }
  Leave();
}

void JsonFieldReader::VisitEnum(const char* name, std::int64_t& v, EnumNameTable names) {
  const Json* j = Enter(name);
  if (!j) return;
  std::optional<std::int64_t> value;
  // Names must match in case. A value that is no text leaves the result empty and gets the same
  // message listing the names.
  if (j->is_string()) value = EnumValueOf(names, j->get<std::string>());
  if (value) {
    v = *value;
  } else {
    std::string list;
    for (const EnumName& e : names) list += (list.empty() ? "" : ", ") + std::string(e.name);
    Expected("one of " + list, *j);
  }
  Leave();
}

void JsonFieldReader::VisitNamedRef(const char* name, std::string& v, NamedRefKind kind) {
  const Json* j = Enter(name);
  if (!j) return;
  if (j->is_null()) {
    v.clear();
  } else if (!j->is_string()) {
    Expected(std::string("the name of a ") + NamedRefKindName(kind) + " or null", *j);
  } else {
    std::string n = j->get<std::string>();
    // An empty name means none and skips the check, as does a context without a registry. A
    // refused name is not stored, unlike the path of a failed asset lookup.
    if (!n.empty() && ctx_.registry && !ctx_.registry->CheckName(kind, n))
      ctx_.issues->Add(pointer_, std::string("no ") + NamedRefKindName(kind) + " is named \"" + n + "\"");
    else
      v = std::move(n);
  }
  Leave();
}

void JsonFieldReader::VisitAssetRef(const char* name, AssetRefBase& ref) {
  const Json* j = Enter(name);
  if (!j) return;
  if (j->is_null() || (j->is_string() && j->get_ref<const std::string&>().empty())) {
    ref.SetPath(std::string(), nullptr);
  } else if (!j->is_string()) {
    Expected(std::string("the path of a ") + ref.type().name + " file, or null", *j);
  } else {
    std::string path = j->get<std::string>();
    Asset* asset = ctx_.cache ? ctx_.cache->ResolveRef(path, ref.type(), *ctx_.issues, pointer_) : nullptr;
    // A failed lookup keeps the path, so a writer gives back what the file said.
    ref.SetPath(std::move(path), asset);
  }
  Leave();
}

void JsonFieldReader::VisitObjectRef(const char* name, void* ref, const ObjectRefOps& ops) {
  const Json* j = Enter(name);
  if (!j) return;
  if (j->is_null()) {
    ops.bind(ref, nullptr);
  } else if (!j->is_string()) {
    Expected(std::string("the hierarchy path of a ") + ops.targetName + " (\"Root/Child\"), or null", *j);
  } else if (!ctx_.objectRefs) {
    ctx_.issues->Add(pointer_, "object references work only inside a template or a scene");
  } else {
    // The target may not exist yet, so the field's address is queued, and the field must not move
    // until it is bound. FieldVisitor::Field sizes a vector before visiting its elements, so they
    // stay in place during the walk.
    ctx_.objectRefs->push_back(PendingObjectRef{ref, &ops, j->get<std::string>(), pointer_});
  }
  Leave();
}

bool JsonFieldReader::BeginRecord(const char* name) {
  const Json* j = Enter(name);
  if (!j) return false;
  if (!j->is_object()) {
    Expected("an object", *j);
    Leave();
    return false;
  }
  // The last value marks where this record's own names begin, so a field declared by an outer
  // record does not count as known here.
  frames_.push_back(Frame{j, entered_.back(), 0, visited_.size()});
  entered_.pop_back();  // the frame restores the pointer itself
  return true;
}

void JsonFieldReader::EndRecord() {
  const Frame f = frames_.back();
  if (ctx_.strict) {
    // With "type" reserved and only "speed" declared, a root holding "type" and "sped" passes the
    // first and reports "/sped" as unknown, with speed listed.
    const auto first = visited_.begin() + static_cast<std::ptrdiff_t>(f.visitedStart);
    // The root frame starts with the caller's reserved names: accepted, never listed.
    const auto declared = frames_.size() == 1 ? visited_.begin() + static_cast<std::ptrdiff_t>(reservedCount_) : first;
    for (auto it = f.node->begin(); it != f.node->end(); ++it) {
      if (std::find(first, visited_.end(), it.key()) != visited_.end()) continue;
      std::string known;
      for (auto v = declared; v != visited_.end(); ++v) known += (known.empty() ? "" : ", ") + std::string(*v);
      std::string at = pointer_;
      AppendPointerToken(at, it.key());
      ctx_.issues->Add(at, "unknown field \"" + it.key() + "\"" +
                               (known.empty() ? std::string(" (this record has no fields)")
                                              : " (fields: " + known + ")"));
    }
  }
  // Drops this record's names so that the next record in a list starts fresh; those of the outer
  // record stay.
  visited_.resize(f.visitedStart);
  pointer_.resize(f.pointerLength);
  frames_.pop_back();
}

bool JsonFieldReader::BeginList(const char* name, std::size_t& size, bool fixedSize) {
  const Json* j = Enter(name);
  if (!j) return false;
  if (!j->is_array()) {
    Expected("an array", *j);
    Leave();
    return false;
  }
  if (fixedSize && j->size() != size)
    ctx_.issues->Add(pointer_, "expected an array of " + std::to_string(size) + ", found " +
                                   std::to_string(j->size()));
  // A fixed array of 3 reads the first 3 of 5 stored elements; with 2 stored it reads both and
  // leaves its last as it was. A vector takes the stored count.
  size = fixedSize ? std::min(size, j->size()) : j->size();
  frames_.push_back(Frame{j, entered_.back(), 0, visited_.size()});
  entered_.pop_back();
  return true;
}

// Nothing needs trimming from visited_: elements carry no names, and records inside the list have
// removed theirs.
void JsonFieldReader::EndList() {
  pointer_.resize(frames_.back().pointerLength);
  frames_.pop_back();
}

}  // namespace tempest::engine
