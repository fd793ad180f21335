#pragma once
// JsonFieldWriter: writes declared fields as one JSON object, members in declaration order.
// Enums are written by name, asset references by path, object references by hierarchy path,
// named references by name; operations are not written.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/field_visitor.h"

namespace tempest::engine {

class JsonFieldWriter final : public FieldVisitor {
 public:
  using Json = nlohmann::ordered_json;

  /// The object of the fields `visit` declares.
  template <class F>
  static Json Write(F&& visit) {
    JsonFieldWriter w;
    visit(static_cast<FieldVisitor&>(w));
    return std::move(w.root_);
  }

  /// "Fighter/Body/Hand": the names from the top of `object`'s tree down to it.
  static std::string HierarchyPath(const GameObject& object);

  void VisitBool(const char* name, bool& v) override { Put(name, v); }
  void VisitInt(const char* name, std::int32_t& v) override { Put(name, v); }
  void VisitFloat(const char* name, float& v) override { Put(name, v); }
  void VisitDouble(const char* name, double& v) override { Put(name, v); }
  void VisitString(const char* name, std::string& v) override { Put(name, v); }
  void VisitVec2(const char* name, glm::vec2& v) override { Put(name, Json::array({v.x, v.y})); }
  void VisitVec3(const char* name, glm::vec3& v) override { Put(name, Json::array({v.x, v.y, v.z})); }
  void VisitColor(const char* name, float& r, float& g, float& b, float& a) override {
    Put(name, Json::array({r, g, b, a}));
  }
  void VisitEnum(const char* name, std::int64_t& v, EnumNameTable names) override;
  void VisitNamedRef(const char* name, std::string& v, NamedRefKind) override;
  void VisitAssetRef(const char* name, AssetRefBase& ref) override;
  void VisitObjectRef(const char* name, void* ref, const ObjectRefOps& ops) override;
  bool BeginRecord(const char* name) override;
  void EndRecord() override { open_.pop_back(); }
  bool BeginList(const char* name, std::size_t& size, bool fixedSize) override;
  void EndList() override { open_.pop_back(); }

 private:
  JsonFieldWriter() : root_(Json::object()) { open_.push_back(&root_); }
  // Adds a member to the open object, or an element to the open array when `name` is null.
  Json& Put(const char* name, Json value);

  Json root_;
  std::vector<Json*> open_;
};

}  // namespace tempest::engine
