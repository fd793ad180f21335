#pragma once
// The UI's part of content: the UI components templates and scenes may hold.

namespace tempest::engine {

class ContentRegistry;

/// Registers Canvas, RectTransform, Image, Text, Button, EventTrigger, Joystick, ScrollRect
/// and Mask.
void RegisterUiContent(ContentRegistry& registry);

}  // namespace tempest::engine
