/*
 * Hands each concrete UI component type to the content registry, one template call per type.
 * Graphic, the base of Text, is not registered itself. A new UI component that templates or scenes
 * should hold needs its own line in this list.
 */
#include "engine/ui/ui_content.h"

#include "engine/content/content_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace tempest::engine {

void RegisterUiContent(ContentRegistry& registry) {
  registry.RegisterComponent<Canvas>();
  registry.RegisterComponent<RectTransform>();
  registry.RegisterComponent<Image>();
  registry.RegisterComponent<Text>();
  registry.RegisterComponent<Button>();
  registry.RegisterComponent<EventTrigger>();
  registry.RegisterComponent<Joystick>();
  registry.RegisterComponent<ScrollRect>();
  registry.RegisterComponent<Mask>();
}

}  // namespace tempest::engine
