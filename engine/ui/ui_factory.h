#pragma once
// UI factory: builds HUD and menu objects in code in one line each. Every call makes a child
// of `parent` (a live object, or a template's detached one) with a RectTransform placed at
// `anchor` of the parent (pivot there too) at `position` from it, of `size`, in canvas units.
//
//   GameObject* hud = ui::CreateCanvas(world, "HUD");
//   Button* attack = ui::CreateButton(*hud, "btnAtk", {1, 0}, {-160, 160}, {220, 220},
//                                     "ui/button_round");
//   attack->GetComponent<EventTrigger>()->Add(PointerEventType::PointerDown, [] { ... });
//   Image* cooldown = ui::CreateCooldownOverlay(*attack);  // fillAmount 1 → fully covered
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "engine/render/color.h"
#include "engine/ui/text.h"

namespace tempest::engine {

class Button;
class GameObject;
class Image;
class Joystick;
class RectTransform;
class World;

namespace ui {

/// A root object with a Canvas at the 1920×1080 reference, drawn over lower sort orders.
GameObject* CreateCanvas(World& world, std::string name = "Canvas", int sortOrder = 0);
/// An empty panel (a RectTransform only) for grouping and showing / hiding together.
RectTransform* CreatePanel(GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                           glm::vec2 size);
/// A panel that fills its parent (full-screen backdrops, overlays).
RectTransform* CreateStretched(GameObject& parent, std::string name);
/// An Image of `sprite` (empty: a plain rectangle) tinted `color`.
Image* CreateImage(GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                   glm::vec2 size, std::string_view sprite = {}, Color color = Color::white());
/// A label.
Text* CreateText(GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                 glm::vec2 size, std::string_view text, int fontSize = 36,
                 TextAnchor alignment = TextAnchor::MiddleCenter, Color color = Color::white());
/// A button: an Image, a Button and an EventTrigger on one object, with a centred label child
/// when `label` is not empty.
Button* CreateButton(GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                     glm::vec2 size, std::string_view sprite = {}, std::string_view label = {},
                     int fontSize = 36);
/// The on-screen stick, `diameter` across.
Joystick* CreateJoystick(GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                         float diameter);
/// A radial cooldown overlay filling `button`: it sweeps clockwise from the top as fillAmount
/// goes from 0 to 1, lets taps through to the button and stays under the button's label.
Image* CreateCooldownOverlay(Button& button, Color color = Color(0.0f, 0.0f, 0.0f, 0.6f));

}  // namespace ui
}  // namespace tempest::engine
