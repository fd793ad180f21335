#pragma once
// Text: a label drawn with DejaVu Sans at a size in canvas units, aligned in its rectangle,
// wrapped at word breaks to the rectangle's width and at each '\n'. The rendered lines are
// cached until the text, size, style or width change; colour is a tint and never re-renders.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/content/enum_names.h"
#include "engine/ui/graphic.h"

namespace tempest::engine {

enum class TextAnchor : std::int32_t {
  UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
  LowerCenter, LowerRight,
};
inline EnumNameTable EnumNames(TextAnchor) {
  static constexpr EnumName k[] = {{"UpperLeft", 0},  {"UpperCenter", 1},  {"UpperRight", 2},
                                   {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5},
                                   {"LowerLeft", 6},  {"LowerCenter", 7},  {"LowerRight", 8}};
  return k;
}

class Text : public ComponentOf<Text, Graphic> {
 public:
  static constexpr const char* kTypeName = "Text";

  Text() { raycastTarget = false; }

  std::int32_t fontSize = 36;
  bool bold = false;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  /// False: one line per '\n', running past the rectangle's sides.
  bool wrap = true;
  /// Line height as a multiple of the font's own.
  float lineSpacing = 1.0f;

  void VisitFields(FieldVisitor& v) override;

  const std::string& text() const { return text_; }
  /// Changes the label; an unchanged text keeps its rendering.
  void SetText(std::string_view text);

  /// The laid-out text's size in canvas units for the current rectangle (measured with the
  /// font even when nothing is drawn).
  glm::vec2 preferredSize() const;

  void Draw(UiDrawContext& context, const UiLayout& layout) override;

 private:
  float rectTransformWidth() const;
  std::string text_;
};

}  // namespace tempest::engine
