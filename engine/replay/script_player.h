#pragma once
// ScriptPlayer: runs an InputScript against a live world. Before each tick the run calls
// Prepare(ticks run so far); the steps due then become input events queued on a ScriptedInput
// for that tick's input step. Controls are looked up when their step comes due (the UI is
// laid out by then), so a step aims wherever the control stands at that moment.
//
// A step that cannot be carried out (no such control, nothing held to release, an eleventh
// pointer held down) is logged with the script's file and the step's JSON pointer and counted
// in errors(); the run goes on.
//
// A script may also play a side that has no screen of its own (a second player's): its
// ScriptSeat says which key each control stands for and takes the stick's value, and its keys
// go to that side's own input. Points mean nothing there; its owner refuses them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/replay/input_script.h"

namespace tempest::engine {

class GameObject;
class Joystick;
class RendererSystem;
class ScriptedInput;
class World;

/// What a script's controls and stick mean on a side without a screen of its own.
struct ScriptSeat {
  /// The key `control` stands for; Key::None, with `problem` set, when it stands for none.
  std::function<Key(const GameObject& control, std::string& problem)> controlKey;
  /// Holds the side's stick at `value` (-1 to 1), or lets it go.
  std::function<void(float value, bool held)> stick;
  explicit operator bool() const { return controlKey && stick; }
};

class ScriptPlayer {
 public:
  /// Pointers (points, controls, the stick) a script may hold down at once: a screen's fingers.
  static constexpr std::size_t kMaxHeldPointers = InputState::kMaxFingers;

  /// `renderer` may be null (no screenshots); `seat`, when set, carries controls and the stick
  /// out on a side without a screen (keys still go to `input`).
  ScriptPlayer(InputScript script, World& world, ScriptedInput& input, RendererSystem* renderer,
               ScriptSeat seat = {});

  /// Queues the input of every step due after `ticksRun` ticks for the next tick. Returns
  /// false once a stop step has come due (the run should end before that tick).
  bool Prepare(std::uint32_t ticksRun);

  /// Steps that could not be carried out.
  int errors() const { return errors_; }
  /// True once every step has run and nothing is held by a timed step any more.
  bool finished() const;

 private:
  // A pointer or key the script holds down, and when a timed step lets it go (0: never).
  struct Held {
    std::string target;  // "key:Space", "control:Attack", "point:0.5,0.5", "joystick"
    Key key = Key::None;
    PointerId pointer = 0;
    glm::vec2 position{0.0f};
    std::uint32_t releaseTick = 0;
  };

  void Run(const ScriptStep& step, std::uint32_t tick);
  void Press(const ScriptStep& step, std::uint32_t releaseTick);
  void Release(const ScriptStep& step);
  void Stick(const ScriptStep& step, std::uint32_t tick);
  void Screenshot(const ScriptStep& step);
  void Let(Held& held);
  /// Where a control stands, as a fraction of the picture; false (logged) when not found.
  bool ControlPoint(const ScriptStep& step, glm::vec2& out);
  /// The key the seat makes of a control; Key::None (logged) when it makes none.
  Key SeatKey(const ScriptStep& step);
  Joystick* FindStick(const ScriptStep& step);
  std::string TargetKey(const ScriptStep& step) const;
  Held* FindHeld(const std::string& target);
  std::size_t HeldPointers() const;
  PointerId FreePointer() const;
  /// True when another pointer may go down; false (logged) at kMaxHeldPointers.
  bool RoomForPointer(const ScriptStep& step);
  void Fail(const ScriptStep& step, const std::string& problem);

  InputScript script_;
  World& world_;
  ScriptedInput& input_;
  RendererSystem* renderer_;
  ScriptSeat seat_;
  std::size_t next_ = 0;
  std::vector<Held> held_;
  bool stopped_ = false;
  int errors_ = 0;
};

}  // namespace tempest::engine
