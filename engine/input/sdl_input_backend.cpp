/*
 * Translates SDL events into InputEvents. OnSdlEvent receives them as a listener of SdlInputPump
 * and appends the results to pending_, which Poll hands over and empties. Along the way SDL's ids
 * are turned into small stable numbers: a joystick instance becomes a gamepad slot, and a touch
 * and finger pair becomes a pointer id. Positions go through WindowToNormalized, so they come out
 * as fractions of the picture with y up.
 */
#include "engine/input/sdl_input_backend.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/sdl_window.h"

namespace tempest::engine {

namespace {

// Without a window (tests) mouse coordinates are taken over an area of the reference size.
constexpr float kNoWindowWidth = 1920.0f, kNoWindowHeight = 1080.0f;

// The range checks rely on SDL's codes for letters, digits and F1 to F12 being consecutive and on
// Key listing them in the same order: SDLK_c is SDLK_a + 2 and gives Key::A + 2, which is Key::C.
Key MapKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9)
    return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_SPACE: return Key::Space;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;  // the phone's Back button is Escape
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_RCTRL: return Key::RightControl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    default: return Key::None;
  }
}

// Returns false and leaves `out` unset for buttons with no GamepadButton, so callers must check
// the result before reading it.
bool MapButton(std::uint8_t b, GamepadButton& out) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: out = GamepadButton::South; return true;
    case SDL_CONTROLLER_BUTTON_B: out = GamepadButton::East; return true;
    case SDL_CONTROLLER_BUTTON_X: out = GamepadButton::West; return true;
    case SDL_CONTROLLER_BUTTON_Y: out = GamepadButton::North; return true;
    case SDL_CONTROLLER_BUTTON_BACK: out = GamepadButton::Back; return true;
    case SDL_CONTROLLER_BUTTON_GUIDE: out = GamepadButton::Guide; return true;
    case SDL_CONTROLLER_BUTTON_START: out = GamepadButton::Start; return true;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: out = GamepadButton::LeftStick; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: out = GamepadButton::RightStick; return true;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: out = GamepadButton::LeftShoulder; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: out = GamepadButton::RightShoulder; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: out = GamepadButton::DpadUp; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = GamepadButton::DpadDown; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = GamepadButton::DpadLeft; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = GamepadButton::DpadRight; return true;
    default: return false;
  }
}

}  // namespace

// Only an instance that started the controller subsystem itself shuts it down later. If the start
// fails, it is logged and keyboard, mouse and touch still work.
SdlInputBackend::SdlInputBackend(SdlWindow* window) : window_(window) {
  pending_.reserve(64);
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
      ownsSubsystem_ = true;
    else
      Log(std::string("Input: no game controllers (") + SDL_GetError() + ")");
  }
  SdlInputPump::Get().AddListener(this, 10);
}

// The listener goes first, so no event can reach a half-destroyed object. Controllers are closed
// while the subsystem that opened them is still running.
SdlInputBackend::~SdlInputBackend() {
  SdlInputPump::Get().RemoveListener(this);
  for (Pad& pad : pads_)
    if (pad.controller) SDL_GameControllerClose(pad.controller);
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInputBackend::Poll(std::vector<InputEvent>& out) {
  // Pumping before the copy lets events that arrive during the pump go out in this same poll
  // rather than a frame later.
  SdlInputPump::Get().Pump();
  out.insert(out.end(), pending_.begin(), pending_.end());
  pending_.clear();
}

// A slot is taken while its instance id is 0 or more; a free one has a negative id.
int SdlInputBackend::gamepadCount() const {
  return static_cast<int>(std::count_if(pads_.begin(), pads_.end(), [](const Pad& p) { return p.instanceId >= 0; }));
}

// SDL counts y downwards from the top, hence the 1 - y: without a window, (960, 270) gives (0.5,
// 0.75). The result is not clamped, so a point outside the picture can fall below 0 or above 1.
glm::vec2 SdlInputBackend::WindowToNormalized(float x, float y) const {
  if (!window_) return {x / kNoWindowWidth, 1.0f - y / kNoWindowHeight};
  const glm::vec2 p = window_->WindowToPicture({x, y});
  const glm::ivec2 px = window_->pixelSize();
  const PixelRect picture = FitLetterbox(px.x, px.y);
  // An empty picture would mean dividing by zero.
  if (picture.width <= 0 || picture.height <= 0) return {0.0f, 0.0f};
  return {p.x / static_cast<float>(picture.width), 1.0f - p.y / static_cast<float>(picture.height)};
}

// Gives the slot of a joystick instance, claiming the lowest free one for a new instance, or -1
// when all are taken. Claiming queues GamepadAdded at once, so it precedes any button or axis
// event of that pad. The id must not be negative, as it would match a free slot.
int SdlInputBackend::SlotOfInstance(std::int32_t instanceId) {
  for (int i = 0; i < kMaxGamepads; ++i)
    if (pads_[static_cast<std::size_t>(i)].instanceId == instanceId) return i;
  // A separate pass, because a known pad may sit behind a free slot: with slot 0 free and the pad
  // in slot 1, a single loop would claim a second slot for it.
  for (int i = 0; i < kMaxGamepads; ++i) {
    Pad& pad = pads_[static_cast<std::size_t>(i)];
    if (pad.instanceId < 0) {
      pad.instanceId = instanceId;
      pending_.push_back(InputEvent::Gamepad(InputEventType::GamepadAdded, i));
      return i;
    }
  }
  Log("Input: more than " + std::to_string(kMaxGamepads) + " gamepads; extra one ignored");
  return -1;
}

// SDL's added event carries a device index, which can change as pads come and go, while its later
// events carry the instance id. The index is therefore turned into an instance id here and used
// only for opening.
void SdlInputBackend::OpenController(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  const std::int32_t instanceId = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (instanceId < 0) return;
  const int slot = SlotOfInstance(instanceId);
  if (slot < 0) return;
  Pad& pad = pads_[static_cast<std::size_t>(slot)];
  // A repeated added event for an open pad must not open it again, since each open needs its own
  // close.
  if (pad.controller) return;
  pad.controller = SDL_GameControllerOpen(deviceIndex);
  if (pad.controller)
    Log(std::string("Input: gamepad connected: ") + (SDL_GameControllerName(pad.controller) ? SDL_GameControllerName(pad.controller) : "?"));
  else
    Log(std::string("Input: gamepad could not be opened (") + SDL_GetError() + ")");
}

// Takes an instance id, not a device index. Resetting the Pad frees the slot for the next
// controller, and the queued GamepadRemoved makes InputState release the keys this pad held.
void SdlInputBackend::CloseController(std::int32_t instanceId) {
  for (int i = 0; i < kMaxGamepads; ++i) {
    Pad& pad = pads_[static_cast<std::size_t>(i)];
    if (pad.instanceId != instanceId) continue;
    if (pad.controller) SDL_GameControllerClose(pad.controller);
    pad = Pad{};
    pending_.push_back(InputEvent::Gamepad(InputEventType::GamepadRemoved, i));
    Log("Input: gamepad disconnected");
  }
}

// The index in fingers_ serves as the pointer id, and the lowest free one is reused: with 0 and 1
// down, lifting 0 gives the next finger 0 again. kMousePointer stands for "no finger", which
// cannot clash because indexes start at 0.
PointerId SdlInputBackend::FingerPointer(std::int64_t touchId, std::int64_t fingerId, bool create) {
  for (std::size_t i = 0; i < fingers_.size(); ++i)
    if (fingers_[i].used && fingers_[i].touchId == touchId && fingers_[i].fingerId == fingerId)
      return static_cast<PointerId>(i);
  if (!create) return kMousePointer;
  for (std::size_t i = 0; i < fingers_.size(); ++i)
    if (!fingers_[i].used) {
      fingers_[i] = Finger{touchId, fingerId, true};
      return static_cast<PointerId>(i);
    }
  return kMousePointer;  // more fingers than we track: ignored
}

void SdlInputBackend::ReleaseFinger(PointerId id) {
  if (id >= 0 && static_cast<std::size_t>(id) < fingers_.size()) fingers_[static_cast<std::size_t>(id)].used = false;
}

// Queues at most one translated input per event, besides a GamepadAdded from a newly claimed slot,
// and returns false for every event.
bool SdlInputBackend::OnSdlEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Drops the repeats sent while a key is held down, so one press yields one KeyDown.
      if (e.key.repeat) break;
      const Key key = MapKey(e.key.keysym.sym);
      if (key == Key::None) break;
      pending_.push_back(e.type == SDL_KEYDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches also arrive as mouse events; the finger events below carry them.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      pending_.push_back(InputEvent::Pointer(
          e.type == SDL_MOUSEBUTTONDOWN ? InputEventType::PointerDown : InputEventType::PointerUp,
          kMousePointer, WindowToNormalized(static_cast<float>(e.button.x), static_cast<float>(e.button.y))));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      pending_.push_back(InputEvent::Pointer(InputEventType::PointerMove, kMousePointer,
                                             WindowToNormalized(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))));
      break;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      InputEvent s;
      s.type = InputEventType::Scroll;
      // With flipped scrolling SDL reports the opposite sign; negating it keeps positive as away
      // from the player.
      s.value = static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
      pending_.push_back(s);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Only a press may claim an id. Motion or release of an untracked finger gets kMousePointer
      // and is dropped, so it never moves the mouse pointer.
      const PointerId id = FingerPointer(e.tfinger.touchId, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id == kMousePointer) break;
      glm::vec2 pos{e.tfinger.x, 1.0f - e.tfinger.y};
      // SDL gives touches as fractions of the window. Scaling them to window coordinates first
      // sends them through the same letterbox conversion as the mouse.
      if (window_) {
        const glm::ivec2 size = window_->size();
        pos = WindowToNormalized(e.tfinger.x * static_cast<float>(size.x), e.tfinger.y * static_cast<float>(size.y));
      }
      const InputEventType type = e.type == SDL_FINGERDOWN   ? InputEventType::PointerDown
                                  : e.type == SDL_FINGERUP ? InputEventType::PointerUp
                                                           : InputEventType::PointerMove;
      pending_.push_back(InputEvent::Pointer(type, id, pos));
      // Freed only after the event is queued with this id, so the next finger down can take it.
      if (type == InputEventType::PointerUp) ReleaseFinger(id);
      break;
    }
    case SDL_CONTROLLERDEVICEADDED: OpenController(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: CloseController(e.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      GamepadButton button;
      if (!MapButton(e.cbutton.button, button)) break;
      const int slot = SlotOfInstance(e.cbutton.which);
      if (slot < 0) break;
      pending_.push_back(InputEvent::Button(slot, button, e.type == SDL_CONTROLLERBUTTONDOWN));
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      // Casting the axis number straight to GamepadAxis works because the enum lists the axes in
      // SDL's order; higher numbers are rejected here.
      if (e.caxis.axis >= kGamepadAxisCount) break;
      const int slot = SlotOfInstance(e.caxis.which);
      if (slot < 0) break;
      // SDL's range is -32768 to 32767, so full negative travel comes to just below -1 and needs
      // the clamp.
      const float v = std::clamp(static_cast<float>(e.caxis.value) / 32767.0f, -1.0f, 1.0f);
      pending_.push_back(InputEvent::Axis(slot, static_cast<GamepadAxis>(e.caxis.axis), v));
      break;
    }
    default: break;
  }
  return false;
}

}  // namespace tempest::engine
