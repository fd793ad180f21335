/*
 * Builds a JSON tree from the fields a visitor is shown. The stack open_ decides where each value
 * lands: Put writes into the innermost container, BeginRecord and BeginList put an empty one there
 * and push it, and the matching End call pops it. Every Begin therefore needs its End before the
 * parent's next field.
 */
#include "engine/content/json_field_writer.h"

namespace tempest::engine {

std::string JsonFieldWriter::HierarchyPath(const GameObject& object) {
  std::string path = object.name();
  for (const GameObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

// The returned reference holds only until this container grows. A child is filled and popped
// before its parent gets another member, so stacked pointers stay valid.
JsonFieldWriter::Json& JsonFieldWriter::Put(const char* name, Json value) {
  Json& open = *open_.back();
  if (!name) {
    open.push_back(std::move(value));
    return open.back();
  }
  Json& slot = open[name];
  slot = std::move(value);
  return slot;
}

void JsonFieldWriter::VisitEnum(const char* name, std::int64_t& v, EnumNameTable names) {
  // A value without a name (a cast from a stray integer) is written as its number, so nothing
  // is lost; the reader reports it.
  if (const char* n = EnumValueName(names, v))
    Put(name, n);
  else
    Put(name, v);
}

void JsonFieldWriter::VisitNamedRef(const char* name, std::string& v, NamedRefKind) {
  Put(name, v.empty() ? Json(nullptr) : Json(v));
}

void JsonFieldWriter::VisitAssetRef(const char* name, AssetRefBase& ref) {
  Put(name, ref.empty() ? Json(nullptr) : Json(ref.path()));
}

void JsonFieldWriter::VisitObjectRef(const char* name, void* ref, const ObjectRefOps& ops) {
  const GameObject* target = ops.objectOf(ref);
  Put(name, target ? Json(HierarchyPath(*target)) : Json(nullptr));
}

bool JsonFieldWriter::BeginRecord(const char* name) {
  open_.push_back(&Put(name, Json::object()));
  return true;
}

bool JsonFieldWriter::BeginList(const char* name, std::size_t&, bool) {
  open_.push_back(&Put(name, Json::array()));
  return true;
}

}  // namespace tempest::engine
