#pragma once
// SdlInputBackend: turns SDL keyboard, mouse, touch and game-controller events into input
// events; opens and closes game controllers as they are plugged in and out.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/input/input_backend.h"
#include "engine/platform/sdl_input_pump.h"

struct _SDL_GameController;

namespace tempest::engine {

class SdlWindow;

class SdlInputBackend : public InputBackend, private SdlEventListener {
 public:
  /// Pointer positions are mapped through `window`'s picture; with no window (tests) mouse
  /// positions are taken over a 1920×1080 area. Starts SDL's game-controller subsystem.
  explicit SdlInputBackend(SdlWindow* window = nullptr);
  ~SdlInputBackend() override;
  SdlInputBackend(const SdlInputBackend&) = delete;
  SdlInputBackend& operator=(const SdlInputBackend&) = delete;

  /// Pumps SDL's queue (once per frame) and hands over what arrived.
  void Poll(std::vector<InputEvent>& out) override;

  /// Gamepads open now.
  int gamepadCount() const;

 private:
  bool OnSdlEvent(const SDL_Event& event) override;
  glm::vec2 WindowToNormalized(float x, float y) const;
  /// The slot of a controller; an unknown one gets a free slot (events may come from pads
  /// opened elsewhere, or be synthesised), -1 when all are taken.
  int SlotOfInstance(std::int32_t instanceId);
  void OpenController(int deviceIndex);
  void CloseController(std::int32_t instanceId);
  PointerId FingerPointer(std::int64_t touchId, std::int64_t fingerId, bool create);
  void ReleaseFinger(PointerId id);

  SdlWindow* window_;
  std::vector<InputEvent> pending_;
  struct Pad {
    _SDL_GameController* controller = nullptr;
    std::int32_t instanceId = -1;
  };
  std::array<Pad, kMaxGamepads> pads_{};
  struct Finger {
    std::int64_t touchId = 0, fingerId = 0;
    bool used = false;
  };
  std::array<Finger, 10> fingers_{};
  bool ownsSubsystem_ = false;
};

}  // namespace tempest::engine
