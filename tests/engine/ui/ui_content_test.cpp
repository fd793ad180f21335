/*
 * Checks that UI components can be made by type name from a content registry and that their fields
 * load from JSON. Each component is filled through its own VisitFields by a JSON reader, and all
 * reads share one error list, which must still be empty at the end.
 */
#include <gtest/gtest.h>

#include "engine/content/content_registry.h"
#include "engine/content/json_field_reader.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_content.h"

namespace tempest::engine {
namespace {

TEST(UiContent, ScenesNameUiComponentsAndTheirFields) {
  std::vector<ContentError> errors;
  ContentIssues issues{"hud.json", &errors, false};
  ContentRegistry registry;
  RegisterUiContent(registry);
  for (const char* type : {"Canvas", "RectTransform", "Image", "Text", "Button", "EventTrigger", "Joystick", "ScrollRect", "Mask"})
    EXPECT_NE(registry.CreateComponent(type), nullptr) << type;
  ReadContext ctx;
  ctx.issues = &issues;
  ctx.registry = &registry;
  // The component names its fields to the visitor, and the reader supplies the values from the
  // parsed object. The same lambda therefore serves every component type here.
  const auto read = [&](Component& c, const char* json) {
    const auto j = nlohmann::ordered_json::parse(json);
    JsonFieldReader(j, "", ctx).Read([&](FieldVisitor& v) { c.VisitFields(v); });
  };

  RectTransform rect;
  read(rect, R"({"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 90]})");
  EXPECT_EQ(rect.anchorMin, glm::vec2(0, 1));
  EXPECT_EQ(rect.sizeDelta, glm::vec2(0, 90));

  Image health;
  read(health, R"({"sprite": "ui/bar_fill", "color": [1, 0, 0, 1], "fillMethod": "Horizontal",
                   "fillOrigin": 1, "fillAmount": 0.5})");
  EXPECT_EQ(health.sprite.name, "ui/bar_fill");
  EXPECT_EQ(health.fillOrigin, 1);
  EXPECT_FLOAT_EQ(health.fillAmount, 0.5f);

  Text label;
  read(label, R"({"text": "Paused", "fontSize": 72, "bold": true, "alignment": "UpperCenter"})");
  EXPECT_EQ(label.text(), "Paused");
  EXPECT_EQ(label.alignment, TextAnchor::UpperCenter);
  // The JSON above leaves this field out, so the component's default is what is tested.
  EXPECT_FALSE(label.raycastTarget) << "labels let taps through unless content says otherwise";

  Button button;
  read(button, R"({"interactable": false, "onClick": [{"operation": "Resume"}]})");
  EXPECT_FALSE(button.interactable());
  ASSERT_EQ(button.onClickCalls.size(), 1u);
  EXPECT_EQ(button.onClickCalls[0].operation, "Resume");
  // The message is evaluated only on failure, so front() is never called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front().message;
}

}  // namespace
}  // namespace tempest::engine
