/*
 * Draws one widget per visited field, passing ImGui the field itself or a copy that is written
 * back on a change. Edit starts the walk, and the component's VisitFields calls back into the
 * Visit methods. Label names each widget, numbering unnamed list elements from a stack with one
 * counter per open list. Asset and object references are shown as text only.
 */
#include "engine/ui/imgui_field_editor.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <cstdio>

namespace tempest::engine {

void ImGuiFieldEditor::Edit(Component& component) {
  listIndex_.clear();
  // Scopes widget ids by the component's address, so equal field names on two components do not
  // share widget state.
  ImGui::PushID(&component);
  component.VisitFields(*this);
  ImGui::PopID();
}

const char* ImGuiFieldEditor::Label(const char* name) {
  if (name) return name;
  // Each unnamed call advances the innermost counter: three elements read [0], [1], [2]. The text
  // lives in one shared buffer, good only until the next unnamed label.
  const int i = listIndex_.empty() ? 0 : listIndex_.back()++;
  std::snprintf(indexLabel_, sizeof indexLabel_, "[%d]", i);
  return indexLabel_;
}

void ImGuiFieldEditor::VisitBool(const char* name, bool& v) { ImGui::Checkbox(Label(name), &v); }
void ImGuiFieldEditor::VisitInt(const char* name, std::int32_t& v) { ImGui::DragInt(Label(name), &v); }
void ImGuiFieldEditor::VisitFloat(const char* name, float& v) { ImGui::DragFloat(Label(name), &v, 0.01f); }
void ImGuiFieldEditor::VisitDouble(const char* name, double& v) { ImGui::InputDouble(Label(name), &v); }
void ImGuiFieldEditor::VisitString(const char* name, std::string& v) { ImGui::InputText(Label(name), &v); }
void ImGuiFieldEditor::VisitVec2(const char* name, glm::vec2& v) { ImGui::DragFloat2(Label(name), &v.x, 0.01f); }
void ImGuiFieldEditor::VisitVec3(const char* name, glm::vec3& v) { ImGui::DragFloat3(Label(name), &v.x, 0.01f); }

void ImGuiFieldEditor::VisitColor(const char* name, float& r, float& g, float& b, float& a) {
  float c[4] = {r, g, b, a};
  if (ImGui::ColorEdit4(Label(name), c)) {
    r = c[0];
    g = c[1];
    b = c[2];
    a = c[3];
  }
}

void ImGuiFieldEditor::VisitEnum(const char* name, std::int64_t& v, EnumNameTable names) {
  // A value without a name is shown as its number and stays untouched until an entry is picked.
  const char* current = EnumValueName(names, v);
  char number[24];
  if (!current) {
    std::snprintf(number, sizeof number, "%lld", static_cast<long long>(v));
    current = number;
  }
  // EndCombo may be called only when BeginCombo returned true.
  if (!ImGui::BeginCombo(Label(name), current)) return;
  for (const EnumName& n : names)
    if (ImGui::Selectable(n.name, n.value == v)) v = n.value;
  ImGui::EndCombo();
}

void ImGuiFieldEditor::VisitNamedRef(const char* name, std::string& v, NamedRefKind kind) {
  ImGui::InputText(Label(name), &v);
  ImGui::SameLine();
  ImGui::TextDisabled("(%s)", NamedRefKindName(kind));
}

void ImGuiFieldEditor::VisitAssetRef(const char* name, AssetRefBase& ref) {
  ImGui::Text("%s: %s", Label(name), ref.empty() ? "None" : ref.path().c_str());
}

void ImGuiFieldEditor::VisitObjectRef(const char* name, void* ref, const ObjectRefOps& ops) {
  const GameObject* target = ops.objectOf(ref);
  ImGui::Text("%s: %s (%s)", Label(name), target ? target->name().c_str() : "None", ops.targetName);
}

void ImGuiFieldEditor::VisitOperation(const char* name, const OperationBinding& op) {
  // Operations that take nothing can be tried from the overlay.
  if (op.takes == OperationArgKind::None) {
    if (ImGui::SmallButton(Label(name))) op.call(op.self, OperationArg{});
  } else {
    ImGui::TextDisabled("%s(...)", Label(name));
  }
}

bool ImGuiFieldEditor::BeginRecord(const char* name) { return ImGui::TreeNode(Label(name)); }
void ImGuiFieldEditor::EndRecord() { ImGui::TreePop(); }

bool ImGuiFieldEditor::BeginList(const char* name, std::size_t& size, bool) {
  // Called once and reused, since a second call would use up another index of the enclosing list.
  // It also has to run before the push below, or a nested list would take its number from its own
  // counter.
  const char* label = Label(name);
  // The label alone is the node's id, so the node stays open when the size in its text changes. A
  // closed node pushes no counter and needs no EndList.
  if (!ImGui::TreeNode(label, "%s (%zu)", label, size)) return false;
  listIndex_.push_back(0);
  return true;
}

void ImGuiFieldEditor::EndList() {
  // Drops this list's counter, so the enclosing list carries on from its own next index.
  if (!listIndex_.empty()) listIndex_.pop_back();
  ImGui::TreePop();
}

}  // namespace tempest::engine
