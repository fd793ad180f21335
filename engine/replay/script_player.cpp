/*
 * Turns script steps into key presses, pointer events, stick values and screenshots, one tick at a
 * time. Prepare lets go of what is due, then runs the due steps in order. A press that succeeds
 * leaves an entry in the held list under a text key built from its target, and a later release or
 * stick step finds it by that key. A step aimed at a control looks the object up first and turns
 * its layout centre into a fraction of the picture. With a seat set, controls become keys and the
 * stick goes to a callback instead.
 */
#include "engine/replay/script_player.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/scripted_input.h"
#include "engine/render/renderer_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"

namespace tempest::engine {
namespace {

// Has none of the prefixes TargetKey writes, so it cannot match a key, control or point; the
// single name means one stick is held at a time.
constexpr const char* kStickTarget = "joystick";

/// An active object by "Root/Child/Leaf" path, or by name when the text has no '/'.
GameObject* FindControl(World& world, std::string_view path) {
  // Splits at the first slash: "HUD/Pad/Attack" gives root HUD and rest Pad/Attack. Roots sharing
  // a name are tried in turn until one has an active match.
  const std::size_t slash = path.find('/');
  if (slash == std::string_view::npos) return world.Find(path);
  const std::string_view rootName = path.substr(0, slash);
  const std::string_view rest = path.substr(slash + 1);
  for (const auto& scene : world.scenes().scenes())
    for (const auto& root : scene->roots()) {
      if (root->name() != rootName || !root->activeInHierarchy()) continue;
      if (Transform* t = root->transform().Find(rest); t && t->gameObject().activeInHierarchy())
        return &t->gameObject();
    }
  return nullptr;
}

/// A point in a control's own layout space as a fraction of the picture.
glm::vec2 ToPicture(const RectTransform& rect, const UiLayout& layout, glm::vec2 local) {
  const Canvas* canvas = rect.canvas();
  // Without a canvas a 1920 by 1080 one is assumed, where (960, 540) becomes (0.5, 0.5); the floor
  // of 1 below keeps an unsized canvas from dividing by zero.
  const glm::vec2 size = canvas ? canvas->size() : glm::vec2(1920.0f, 1080.0f);
  return layout.toCanvas.Apply(local) / glm::max(size, glm::vec2(1.0f));
}

// to_chars writes the shortest text that reads back as the same float, so a release giving the
// same numbers as its press finds it.
std::string PointText(glm::vec2 p) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, p.x);
  *r.ptr++ = ',';
  r = std::to_chars(r.ptr, buf + sizeof buf, p.y);
  return std::string(buf, r.ptr);
}

}  // namespace

ScriptPlayer::ScriptPlayer(InputScript script, World& world, ScriptedInput& input, RendererSystem* renderer,
                           ScriptSeat seat)
    : script_(std::move(script)), world_(world), input_(input), renderer_(renderer), seat_(std::move(seat)) {}

bool ScriptPlayer::finished() const {
  if (next_ < script_.steps.size()) return false;
  // A press without a release tick does not count here, so the script can finish with it still
  // down.
  return std::none_of(held_.begin(), held_.end(), [](const Held& h) { return h.releaseTick != 0; });
}

bool ScriptPlayer::Prepare(std::uint32_t ticksRun) {
  if (stopped_) return false;
  // Timed releases first, so a step on the same tick can press the same thing again.
  for (std::size_t i = 0; i < held_.size();) {
    if (held_[i].releaseTick != 0 && held_[i].releaseTick <= ticksRun) {
      Let(held_[i]);
      held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  while (next_ < script_.steps.size() && script_.steps[next_].tick <= ticksRun) {
    // next_ moves on before the step runs, so a step that fails is not tried again. The loop ends
    // at the first step not yet due, which relies on steps sorted by tick.
    const ScriptStep& step = script_.steps[next_++];
    if (step.action == ScriptAction::Stop) {
      // Steps before the stop on the same tick have already queued their input; those after it do
      // not run, as later calls return at once.
      stopped_ = true;
      return false;
    }
    Run(step, ticksRun);
  }
  return true;
}

void ScriptPlayer::Run(const ScriptStep& step, std::uint32_t tick) {
  switch (step.action) {
    case ScriptAction::Press: Press(step, 0); break;
    case ScriptAction::Hold: Press(step, tick + step.durationTicks); break;
    case ScriptAction::Tap: Press(step, tick + 1); break;  // up on the next tick: a frame sees it held
    case ScriptAction::Release: Release(step); break;
    case ScriptAction::Joystick: Stick(step, tick); break;
    case ScriptAction::Screenshot: Screenshot(step); break;
    case ScriptAction::Stop: break;
  }
}

std::string ScriptPlayer::TargetKey(const ScriptStep& step) const {
  switch (step.target) {
    case ScriptTarget::Key: return std::string("key:") + KeyName(step.key);
    case ScriptTarget::Control: return "control:" + step.control;
    case ScriptTarget::Point: return "point:" + PointText(step.point);
    case ScriptTarget::None: break;
  }
  return {};
}

ScriptPlayer::Held* ScriptPlayer::FindHeld(const std::string& target) {
  for (Held& h : held_)
    if (h.target == target) return &h;
  return nullptr;
}

std::size_t ScriptPlayer::HeldPointers() const {
  // An entry without a key counts as a pointer, the stick included.
  return static_cast<std::size_t>(std::count_if(held_.begin(), held_.end(), [](const Held& h) { return h.key == Key::None; }));
}

PointerId ScriptPlayer::FreePointer() const {
  // The lowest id no held pointer uses: among n pointers one of 0..n is free, so one pass
  // marking those ids finds it.
  std::array<bool, kMaxHeldPointers + 1> used{};
  for (const Held& h : held_)
    if (h.key == Key::None && h.pointer >= 0 && h.pointer <= static_cast<PointerId>(kMaxHeldPointers))
      used[static_cast<std::size_t>(h.pointer)] = true;
  return static_cast<PointerId>(std::find(used.begin(), used.end(), false) - used.begin());
}

bool ScriptPlayer::RoomForPointer(const ScriptStep& step) {
  if (HeldPointers() < kMaxHeldPointers) return true;
  Fail(step, "already holds " + std::to_string(kMaxHeldPointers) + " pointers, as many as a screen takes fingers");
  return false;
}

void ScriptPlayer::Press(const ScriptStep& step, std::uint32_t releaseTick) {
  Held held;
  held.target = TargetKey(step);
  // FindHeld returns the first match, so a second entry under the same key could not be reached by
  // a release.
  if (FindHeld(held.target)) {
    Fail(step, held.target + " is already held");
    return;
  }
  held.releaseTick = releaseTick;
  if (step.target == ScriptTarget::Key || (seat_ && step.target == ScriptTarget::Control)) {
    held.key = step.target == ScriptTarget::Key ? step.key : SeatKey(step);
    // SeatKey has logged why a control has no key; returning here leaves nothing held to release.
    if (held.key == Key::None) return;
    input_.PressKey(held.key);
  } else {
    if (!RoomForPointer(step)) return;
    if (step.target == ScriptTarget::Point) {
      held.position = step.point;
    } else if (!ControlPoint(step, held.position)) {
      return;
    }
    held.pointer = FreePointer();
    input_.Queue(InputEvent::Pointer(InputEventType::PointerDown, held.pointer, held.position));
  }
  held_.push_back(std::move(held));
}

void ScriptPlayer::Release(const ScriptStep& step) {
  const std::string target = TargetKey(step);
  Held* held = FindHeld(target);
  if (!held) {
    Fail(step, "nothing holds " + target + " to release");
    return;
  }
  // Let reads the entry, so it must come before the erase; held minus data() gives the index.
  Let(*held);
  held_.erase(held_.begin() + (held - held_.data()));
}

// Only sends the release; the caller drops the entry from held_.
void ScriptPlayer::Let(Held& held) {
  if (held.key != Key::None)
    input_.ReleaseKey(held.key);
  else if (seat_ && held.target == kStickTarget)
    seat_.stick(0.0f, false);
  else
    input_.Queue(InputEvent::Pointer(InputEventType::PointerUp, held.pointer, held.position));
}

Joystick* ScriptPlayer::FindStick(const ScriptStep& step) {
  if (step.control.empty()) return Joystick::Active();
  GameObject* o = FindControl(world_, step.control);
  return o ? o->GetComponent<Joystick>() : nullptr;
}

void ScriptPlayer::Stick(const ScriptStep& step, std::uint32_t tick) {
  Held* held = FindHeld(kStickTarget);
  if (step.release) {
    if (!held) {
      Fail(step, "the joystick is not held");
      return;
    }
    Let(*held);
    held_.erase(held_.begin() + (held - held_.data()));
    return;
  }
  if (seat_) {
    if (!held) {
      held_.push_back(Held{kStickTarget});
      held = &held_.back();
    }
    // A later step restarts the time: at tick 10 for 5 ticks the stick is let go in Prepare(15),
    // while a duration of 0 holds it until a release step.
    held->releaseTick = step.durationTicks ? tick + step.durationTicks : 0;
    seat_.stick(step.value, true);
    return;
  }
  Joystick* stick = FindStick(step);
  const RectTransform* rect = stick ? stick->GetComponent<RectTransform>() : nullptr;
  if (!rect || !stick->isActiveAndEnabled()) {
    Fail(step, step.control.empty() ? std::string("no joystick is shown") : "no joystick '" + step.control + "' is shown");
    return;
  }
  // The knob's value is its offset over the base's radius times handleRange (Joystick::MoveKnob),
  // so that offset from the centre gives the value asked for.
  const UiLayout layout = rect->ComputeLayout();
  const glm::vec2 centre = layout.local.center();
  const float radius = std::min(layout.local.width, layout.local.height) * 0.5f;
  // With a base of 200 by 300 and handleRange 0.5, the radius is 100 and the range 50, so a value
  // of -0.5 shifts x by -25.
  const float range = radius * std::max(stick->handleRange, 0.01f);
  const glm::vec2 at = ToPicture(*rect, layout, centre + glm::vec2(step.value * range, 0.0f));
  if (!held) {
    if (!RoomForPointer(step)) return;
    Held h;
    h.target = kStickTarget;
    h.pointer = FreePointer();
    // The first press lands on the centre and the move below follows in the same tick; a stick
    // already held gets just the move.
    h.position = ToPicture(*rect, layout, centre);
    input_.Queue(InputEvent::Pointer(InputEventType::PointerDown, h.pointer, h.position));
    held_.push_back(std::move(h));
    held = &held_.back();
  }
  held->position = at;
  held->releaseTick = step.durationTicks ? tick + step.durationTicks : 0;
  input_.Queue(InputEvent::Pointer(InputEventType::PointerMove, held->pointer, at));
}

bool ScriptPlayer::ControlPoint(const ScriptStep& step, glm::vec2& out) {
  GameObject* o = FindControl(world_, step.control);
  if (!o) {
    Fail(step, "no control '" + step.control + "' is shown");
    return false;
  }
  const RectTransform* rect = o->GetComponent<RectTransform>();
  if (!rect) {
    Fail(step, "'" + step.control + "' is not a UI control (no RectTransform)");
    return false;
  }
  const UiLayout layout = rect->ComputeLayout();
  // Press keeps this point in the held entry, so the pointer goes up where it went down even if
  // the control has moved since.
  out = ToPicture(*rect, layout, layout.local.center());
  return true;
}

Key ScriptPlayer::SeatKey(const ScriptStep& step) {
  const GameObject* o = FindControl(world_, step.control);
  if (!o) {
    Fail(step, "no control '" + step.control + "' is shown");
    return Key::None;
  }
  std::string problem;
  const Key key = seat_.controlKey(*o, problem);
  if (key == Key::None) Fail(step, problem);
  return key;
}

void ScriptPlayer::Screenshot(const ScriptStep& step) {
  if (!renderer_ || !renderer_->backend().drawsPixels()) {
    // A skipped picture is logged without going through Fail, so it does not raise errors().
    Log("Script " + script_.path + " " + step.pointer + ": no picture headless, screenshot " + step.file + " skipped");
    return;
  }
  renderer_->RequestScreenshot(step.file);
}

void ScriptPlayer::Fail(const ScriptStep& step, const std::string& problem) {
  ++errors_;
  Log("Script " + script_.path + " " + step.pointer + " (tick " + std::to_string(step.tick) + "): " + problem);
}

}  // namespace tempest::engine
