#pragma once
// Screen: the size in pixels of the game's picture (the 16:9 area inside any letterbox bars).
// Screen coordinates count from the picture's bottom-left corner, y up.

namespace tempest::engine {

class Screen {
 public:
  /// The picture width and height in pixels; headless runs keep 1280×720 unless set.
  static int width();
  static int height();
  /// Set by the renderer when the window changes size, or by tests.
  static void SetSize(int width, int height);
  /// The picture's width over its height.
  static float aspect() { return static_cast<float>(width()) / static_cast<float>(height()); }
};

}  // namespace tempest::engine
