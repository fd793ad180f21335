#pragma once
// DebugGui: immediate-mode buttons for the game's debug tools, drawn over the picture when the
// developer overlay runs (Dear ImGui underneath, which game code never includes). Headless, a
// button reports the clicks a test scripted for its label.
//
//   if (DebugGui::Button({0, 0, btnWidth, btnHeight}, "Reset")) ReloadScene();
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/rect.h"

namespace tempest::engine {

class DebugGui {
 public:
  /// Font size of the buttons that follow, in picture pixels.
  static void SetFontSize(int pixels);
  /// A button at `r` (picture pixels from the picture's top-left, y down); true when it was
  /// clicked since the last frame.
  static bool Button(Rect r, std::string_view label);
  /// A button in the overlay's "Debug" window; true when clicked.
  static bool Button(std::string_view label);

  /// Makes the next Button with this label report a click (tests and scripts).
  static void ScriptClick(std::string_view label);
  /// Labels of the buttons asked for this frame, in order (tests check the layout with rects).
  struct Drawn {
    std::string label;
    Rect rect;
    bool windowed;
  };
  static const std::vector<Drawn>& drawnThisFrame();

  // The overlay's side: a frame of buttons begins and ends with its frame.
  class Backend {
   public:
    virtual ~Backend() = default;
    virtual bool DrawButton(Rect r, std::string_view label, int fontSize) = 0;
    virtual bool DrawWindowButton(std::string_view label) = 0;
  };
  /// Installs (or with null removes) the drawing backend.
  static void SetBackend(Backend* backend);
  /// Clears the frame's record; called when a frame of debug buttons begins.
  static void BeginFrame();
};

}  // namespace tempest::engine
