#pragma once
// SdlWindow: the game's resizable window, its fullscreen toggle (F11, Alt+Enter) and the 16:9
// picture rectangle inside it with letterbox bars.
#include <glm/glm.hpp>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace tempest::engine {

/// A rectangle of whole pixels, y down from the top-left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

/// The largest rectangle of exactly aspectW:aspectH (whole multiples of both) centred in a w×h
/// area, with bars around it.
PixelRect FitLetterbox(int width, int height, int aspectW = 16, int aspectH = 9);

class SdlWindow {
 public:
  struct Options {
    std::string title = "Tempest Duel";
    int width = 1280, height = 720;
    bool fullscreen = false;
    /// Make the window without showing it (screenshots under a virtual display).
    bool hidden = false;
  };
  /// Opens the window (starting SDL video); null (logged) when there is no display.
  static std::unique_ptr<SdlWindow> Create(const Options& options);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* native() const { return window_; }
  /// Window size in window coordinates (what mouse events use).
  glm::ivec2 size() const;
  /// Window size in output pixels (larger than size() on high-density displays).
  glm::ivec2 pixelSize() const;
  /// The 16:9 picture inside the window, in window coordinates.
  PixelRect picture() const;
  /// A window point (mouse coordinates) → output pixels of the picture from its top-left, the
  /// units of Screen; points on the bars fall outside [0, width) × [0, height).
  glm::vec2 WindowToPicture(glm::vec2 windowPoint) const;

  bool fullscreen() const { return fullscreen_; }
  /// Switches between a window and desktop fullscreen.
  void SetFullscreen(bool on);
  void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
  /// Applies the toggles F11 and Alt+Enter asked for since the last call (seen through an
  /// event watch, so whoever polls events need not forward them). Called once per frame.
  void ApplyPendingRequests();

 private:
  SdlWindow() = default;
  static int Watch(void* self, SDL_Event* event);

  SDL_Window* window_ = nullptr;
  bool fullscreen_ = false;
  bool toggleRequested_ = false;
};

}  // namespace tempest::engine
