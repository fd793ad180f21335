/*
 * Assembles UI objects from components, for live worlds and detached templates alike. The
 * child-making calls go through Child, which picks the way to attach by whether the parent has a
 * world; most then use Placed to add the RectTransform before the visible component. Returned
 * pointers refer to components or objects owned by the tree, so callers do not delete them.
 * CreateCooldownOverlay relies on the child name "Text" that CreateButton gives its label.
 */
#include "engine/ui/ui_factory.h"

#include <memory>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"

namespace tempest::engine::ui {

namespace {
// A child of a live object goes into the world at once; a template's stays detached.
GameObject& Child(GameObject& parent, std::string name) {
  // The parent's world decides: CreateObject makes a live object that is then parented, while
  // AddChild gives a detached parent ownership of a new one.
  if (World* w = parent.world()) {
    GameObject* o = w->CreateObject(std::move(name));
    o->SetParent(&parent, false);
    return *o;
  }
  return *parent.AddChild(std::make_unique<GameObject>(std::move(name)));
}

GameObject& Placed(GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  GameObject& o = Child(parent, std::move(name));
  o.AddComponent<RectTransform>()->Place(anchor, position, size);
  return o;
}
}  // namespace

GameObject* CreateCanvas(World& world, std::string name, int sortOrder) {
  GameObject* o = world.CreateObject(std::move(name));
  // Setting the order after the component is added is soon enough, because UiSystem sorts its
  // canvases only when it next hit-tests or draws.
  o->AddComponent<Canvas>()->sortOrder = sortOrder;
  return o;
}

RectTransform* CreatePanel(GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                           glm::vec2 size) {
  return Placed(parent, std::move(name), anchor, position, size).GetComponent<RectTransform>();
}

RectTransform* CreateStretched(GameObject& parent, std::string name) {
  GameObject& o = Child(parent, std::move(name));
  auto* r = o.AddComponent<RectTransform>();
  r->Stretch();
  return r;
}

Image* CreateImage(GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                   glm::vec2 size, std::string_view sprite, Color color) {
  auto* image = Placed(parent, std::move(name), anchor, position, size).AddComponent<Image>();
  image->SetSprite(sprite);
  image->color = color;
  return image;
}

Text* CreateText(GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                 glm::vec2 size, std::string_view text, int fontSize, TextAnchor alignment, Color color) {
  // Text wraps by default, so size.x is also the width at which the label breaks its lines.
  auto* t = Placed(parent, std::move(name), anchor, position, size).AddComponent<Text>();
  t->SetText(text);
  t->fontSize = fontSize;
  t->alignment = alignment;
  t->color = color;
  return t;
}

Button* CreateButton(GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                     glm::vec2 size, std::string_view sprite, std::string_view label, int fontSize) {
  Image* image = CreateImage(parent, std::move(name), anchor, position, size, sprite);
  GameObject& o = image->gameObject();
  auto* button = o.AddComponent<Button>();
  // The trigger sits on the same object as the Button, because UiSystem sends a press to the
  // handlers of one object only, the nearest one up from the graphic that was hit.
  o.AddComponent<EventTrigger>();
  if (!label.empty()) {
    // The name is a contract with CreateCooldownOverlay, which finds the label by it. Text turns
    // its raycastTarget off on construction, so a tap on the letters hits the button's image
    // beneath.
    GameObject& text = Child(o, "Text");
    text.AddComponent<RectTransform>()->Stretch();
    auto* t = text.AddComponent<Text>();
    t->SetText(label);
    t->fontSize = fontSize;
  }
  return button;
}

Joystick* CreateJoystick(GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                         float diameter) {
  return Placed(parent, std::move(name), anchor, position, {diameter, diameter}).AddComponent<Joystick>();
}

Image* CreateCooldownOverlay(Button& button, Color color) {
  GameObject& o = Child(button.gameObject(), "Cooldown");
  o.AddComponent<RectTransform>()->Stretch();
  auto* image = o.AddComponent<Image>();
  image->color = color;
  image->fillMethod = FillMethod::Radial360;
  image->fillOrigin = fill_origin::kRadialTop;
  image->fillClockwise = true;
  // Starts empty, so a new overlay hides nothing; 0.25 would cover the quarter from the top round
  // to the right.
  image->fillAmount = 0.0f;
  image->raycastTarget = false;
  // Drawn over the button's own image with the button's sprite, so the pie keeps its shape.
  if (const Image* face = button.GetComponent<Image>()) image->sprite = face->sprite;
  // The label moves behind the pie in the child list (drawn after it), so it stays readable.
  if (GameObject* label = button.gameObject().FindChild("Text")) {
    // Children are drawn in list order. Passing through the overlay takes the label out of the
    // button's list, and the second call puts it back at the end: Text, Cooldown becomes Cooldown,
    // Text. A button made without a label skips this.
    label->SetParent(&o, false);
    label->SetParent(&button.gameObject(), false);
  }
  return image;
}

}  // namespace tempest::engine::ui
