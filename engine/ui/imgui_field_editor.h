#pragma once
// ImGuiFieldEditor: shows a component's declared fields as Dear ImGui widgets that write
// straight into the fields, so the developer overlay edits a running game. Call it only
// between an ImGui frame's begin and end.
#include <vector>

#include "engine/content/field_visitor.h"

namespace tempest::engine {

class ImGuiFieldEditor : public FieldVisitor {
 public:
  /// Shows (and edits) every field `component` declares.
  void Edit(Component& component);

  void VisitBool(const char* name, bool& v) override;
  void VisitInt(const char* name, std::int32_t& v) override;
  void VisitFloat(const char* name, float& v) override;
  void VisitDouble(const char* name, double& v) override;
  void VisitString(const char* name, std::string& v) override;
  void VisitVec2(const char* name, glm::vec2& v) override;
  void VisitVec3(const char* name, glm::vec3& v) override;
  void VisitColor(const char* name, float& r, float& g, float& b, float& a) override;
  void VisitEnum(const char* name, std::int64_t& v, EnumNameTable names) override;
  void VisitNamedRef(const char* name, std::string& v, NamedRefKind kind) override;
  void VisitAssetRef(const char* name, AssetRefBase& ref) override;
  void VisitObjectRef(const char* name, void* ref, const ObjectRefOps& ops) override;
  void VisitOperation(const char* name, const OperationBinding& op) override;
  bool BeginRecord(const char* name) override;
  void EndRecord() override;
  bool BeginList(const char* name, std::size_t& size, bool fixedSize) override;
  void EndList() override;

 private:
  /// The widget label: the field's name, or "[i]" for the next element of the open list.
  const char* Label(const char* name);

  std::vector<int> listIndex_;
  char indexLabel_[16] = {};
};

}  // namespace tempest::engine
