/*
 * Opens an SDL window, tracks its fullscreen state and maps window points into the 16:9 picture.
 * Create registers Watch with SDL, and Watch only sets toggleRequested_ when it sees the keys; the
 * switch itself happens when ApplyPendingRequests runs later. The picture rectangle is worked out
 * from the current size at each call, so a resize needs no bookkeeping here.
 */
#include "engine/platform/sdl_window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"

namespace tempest::engine {

// An area of 1366×768 gives k = min(85, 85) = 85, so the picture is 1360×765 at (3, 1). An area
// smaller than the aspect itself gives k = 0 and an empty picture.
PixelRect FitLetterbox(int width, int height, int aspectW, int aspectH) {
  if (width <= 0 || height <= 0 || aspectW <= 0 || aspectH <= 0) return {};
  // Whole multiples of the aspect, so width / height is exactly 16/9 in every window and the
  // game's view (and what it sees) never depends on the window's size; at most 15 pixels of
  // extra bar.
  const int k = std::min(width / aspectW, height / aspectH);
  PixelRect r;
  r.width = k * aspectW;
  r.height = k * aspectH;
  r.x = (width - r.width) / 2;
  r.y = (height - r.height) / 2;
  return r;
}

std::unique_ptr<SdlWindow> SdlWindow::Create(const Options& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log(std::string("Window: no video: ") + SDL_GetError());
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
  if (!window) {
    Log(std::string("Window: cannot open: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, 320, 180);
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  w->window_ = window;
  w->fullscreen_ = options.fullscreen;
  // SDL keeps this raw pointer, which stays valid because the object lives on the heap and its
  // destructor removes the watch before anything else.
  SDL_AddEventWatch(&SdlWindow::Watch, w.get());
  return w;
}

SdlWindow::~SdlWindow() {
  SDL_DelEventWatch(&SdlWindow::Watch, this);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlWindow::Watch(void* self, SDL_Event* event) {
  auto* w = static_cast<SdlWindow*>(self);
  if (event->type != SDL_KEYDOWN || event->key.repeat) return 0;
  const SDL_Keycode key = event->key.keysym.sym;
  const bool alt = (event->key.keysym.mod & KMOD_ALT) != 0;
  // Only flag it: switching modes inside the event pump is not safe on every video driver.
  if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER)))
    w->toggleRequested_ = true;
  return 0;
}

void SdlWindow::ApplyPendingRequests() {
  if (!toggleRequested_) return;
  // Cleared before the switch, so a failed one is not tried again every frame.
  toggleRequested_ = false;
  ToggleFullscreen();
}

void SdlWindow::SetFullscreen(bool on) {
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log(std::string("Window: fullscreen switch failed: ") + SDL_GetError());
    return;
  }
  fullscreen_ = on;
}

glm::ivec2 SdlWindow::size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

glm::ivec2 SdlWindow::pixelSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSizeInPixels(window_, &w, &h);
  return {w, h};
}

PixelRect SdlWindow::picture() const {
  const glm::ivec2 s = size();
  return FitLetterbox(s.x, s.y);
}

// Scales by the ratio of the two pictures: with a 1280×720 window of 2560×1440 pixels, the point
// (640, 360) becomes (1280, 720). An empty picture gives (0, 0), which avoids a division by zero.
glm::vec2 SdlWindow::WindowToPicture(glm::vec2 windowPoint) const {
  const PixelRect inWindow = picture();
  const glm::ivec2 px = pixelSize();
  const PixelRect inPixels = FitLetterbox(px.x, px.y);
  if (inWindow.width <= 0 || inWindow.height <= 0) return {0.0f, 0.0f};
  return {(windowPoint.x - inWindow.x) * inPixels.width / static_cast<float>(inWindow.width),
          (windowPoint.y - inWindow.y) * inPixels.height / static_cast<float>(inWindow.height)};
}

}  // namespace tempest::engine
