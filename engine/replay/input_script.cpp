/*
 * Turns the JSON text of an input script into a list of steps sorted by tick, or into a single
 * error naming the file, the place and the problem. LoadInputScript reads the file and passes its
 * text to ParseInputScript, which has ReadStep check and convert the array's entries one at a
 * time. The small readers below it don't return errors: they throw a Fault through Fail, and
 * ParseInputScript catches it, so parsing ends at the first problem. The caller's script is
 * replaced only when the whole text has passed.
 */
#include "engine/replay/input_script.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/content/content_error.h"
#include "engine/content/json_text.h"

namespace tempest::engine {
namespace {

using Json = nlohmann::json;

// A script longer than a day is a typo, and ticks must fit 32 bits.
constexpr double kMaxSeconds = 24.0 * 3600.0;

struct ActionName {
  const char* name;
  ScriptAction action;
};
// Names are matched exactly, case included. A new action needs a row here, a case in ReadStep's
// switch, and its name in the two messages there that list the actions.
constexpr ActionName kActions[] = {
    {"press", ScriptAction::Press},       {"hold", ScriptAction::Hold},
    {"release", ScriptAction::Release},   {"tap", ScriptAction::Tap},
    {"joystick", ScriptAction::Joystick}, {"screenshot", ScriptAction::Screenshot},
    {"stop", ScriptAction::Stop},
};

// Raised with the pointer and problem of the first fault; caught once at the top.
struct Fault {
  // JSON pointer to the faulty value, such as "/steps/3/for"; empty when the fault concerns the
  // whole text.
  std::string pointer;
  std::string message;
};

// Being noreturn, it lets the readers use a value straight after its check, with no error path of
// their own.
[[noreturn]] void Fail(std::string pointer, std::string message) { throw Fault{std::move(pointer), std::move(message)}; }

std::string KindOf(const Json& j) { return j.type_name(); }

// The range check has to come before SecondsToTicks: at the limit of 86400 s the result is
// 5,184,000 ticks, well within 32 bits.
double Seconds(const Json& j, const std::string& at) {
  if (!j.is_number()) Fail(at, "expected a number of seconds, found " + KindOf(j));
  const double s = j.get<double>();
  if (!std::isfinite(s) || s < 0.0 || s > kMaxSeconds) Fail(at, "expected seconds from 0 to 86400");
  return s;
}

// Rounds to the nearest tick rather than down: 0.01 s is 0.6 of a tick and gives 1, while 0.008 s
// is 0.48 and gives 0.
std::uint32_t SecondsToTicks(double seconds) {
  return static_cast<std::uint32_t>(std::llround(seconds * kScriptTicksPerSecond));
}

// The result points into `step`, so it lasts only as long as that object. A field written as null
// still counts as present.
const Json* Member(const Json& step, const char* name) {
  auto it = step.find(name);
  return it == step.end() ? nullptr : &*it;
}

// Refuses misspelled or misplaced fields instead of ignoring them. "comment" is let through on the
// root and on every step, so scripts can carry notes.
void OnlyFields(const Json& step, const std::string& at, std::initializer_list<std::string_view> allowed) {
  for (auto it = step.begin(); it != step.end(); ++it) {
    if (it.key() == "comment") continue;
    if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end()) {
      std::string pointer = at;
      AppendPointerToken(pointer, it.key());
      Fail(pointer, "unexpected field \"" + it.key() + "\" here");
    }
  }
}

std::string Text(const Json& j, const std::string& at, const char* what) {
  if (!j.is_string() || j.get<std::string>().empty())
    Fail(at, std::string("expected ") + what + ", found " + (j.is_string() ? "an empty text" : KindOf(j)));
  return j.get<std::string>();
}

// The step's target: a key, a control or a point (exactly one).
void ReadTarget(const Json& step, const std::string& at, ScriptStep& s) {
  const Json* key = Member(step, "key");
  const Json* control = Member(step, "control");
  const Json* point = Member(step, "point");
  // The three tests add up as 0 or 1 each, so both a step with no target and one with two are
  // refused.
  if ((key != nullptr) + (control != nullptr) + (point != nullptr) != 1)
    Fail(at, "expected exactly one of \"key\", \"control\" or \"point\"");
  if (key) {
    const std::string name = Text(*key, at + "/key", "a key name");
    s.key = KeyFromName(name);
    if (s.key == Key::None)
      Fail(at + "/key", "unknown key " + key->dump() + " (names as \"A\", \"Space\", \"Left\", \"F1\")");
    s.target = ScriptTarget::Key;
  } else if (control) {
    s.control = Text(*control, at + "/control", "a control's name or path");
    s.target = ScriptTarget::Control;
  } else {
    if (!point->is_array() || point->size() != 2 || !(*point)[0].is_number() || !(*point)[1].is_number())
      Fail(at + "/point", "expected [x, y], fractions of the picture from its bottom-left corner");
    const std::optional<float> x = JsonFloat((*point)[0]);
    const std::optional<float> y = JsonFloat((*point)[1]);
    // Written as "not within range", so a number JsonFloat gives no value for is refused along
    // with one outside 0 to 1.
    if (!(x && y && *x >= 0.0f && *x <= 1.0f && *y >= 0.0f && *y <= 1.0f))
      Fail(at + "/point", "x and y must lie from 0 to 1");
    s.point = {*x, *y};
    s.target = ScriptTarget::Point;
  }
}

// Gives 0 when "for" is absent and not required. As 0 means no timed release, a written duration
// that rounds to 0, such as 0.008 s, is refused rather than taken as none.
std::uint32_t Duration(const Json& step, const std::string& at, bool required) {
  const Json* f = Member(step, "for");
  if (!f) {
    if (required) Fail(at, "a hold needs \"for\": seconds");
    return 0;
  }
  const double seconds = Seconds(*f, at + "/for");
  const std::uint32_t ticks = SecondsToTicks(seconds);
  if (ticks == 0) Fail(at + "/for", "shorter than one tick (1/60 s)");
  return ticks;
}

ScriptStep ReadStep(const Json& step, const std::string& at) {
  if (!step.is_object()) Fail(at, "expected a step object, found " + KindOf(step));
  ScriptStep s;
  s.pointer = at;
  const Json* when = Member(step, "at");
  const Json* tick = Member(step, "tick");
  // Equal tests mean both fields are there or neither is; either way the step's time would be
  // unclear.
  if ((when != nullptr) == (tick != nullptr)) Fail(at, "expected exactly one of \"at\" (seconds) or \"tick\"");
  if (when) {
    s.tick = SecondsToTicks(Seconds(*when, at + "/at"));
  } else {
    // Holds "tick" to the same one-day limit as "at", 5,184,000 ticks, so the narrowing below
    // loses nothing.
    if (!tick->is_number_integer() || tick->get<std::int64_t>() < 0 ||
        tick->get<std::int64_t>() > static_cast<std::int64_t>(kMaxSeconds * kScriptTicksPerSecond))
      Fail(at + "/tick", "expected a whole number of ticks from 0");
    s.tick = static_cast<std::uint32_t>(tick->get<std::int64_t>());
  }
  const Json* what = Member(step, "do");
  if (!what) Fail(at, "missing \"do\" (press, hold, release, tap, joystick, screenshot or stop)");
  const std::string name = Text(*what, at + "/do", "an action");
  const auto found = std::find_if(std::begin(kActions), std::end(kActions),
                                  [&](const ActionName& a) { return name == a.name; });
  if (found == std::end(kActions))
    Fail(at + "/do", "unknown action \"" + name + "\" (press, hold, release, tap, joystick, screenshot or stop)");
  s.action = found->action;
  switch (s.action) {
    case ScriptAction::Press:
    case ScriptAction::Release:
    case ScriptAction::Tap:
      OnlyFields(step, at, {"at", "tick", "do", "key", "control", "point"});
      ReadTarget(step, at, s);
      break;
    case ScriptAction::Hold:
      OnlyFields(step, at, {"at", "tick", "do", "key", "control", "point", "for"});
      ReadTarget(step, at, s);
      s.durationTicks = Duration(step, at, true);
      break;
    case ScriptAction::Joystick: {
      OnlyFields(step, at, {"at", "tick", "do", "value", "release", "for", "control"});
      // Optional here, unlike in ReadTarget, and `target` stays None for a joystick step.
      if (const Json* c = Member(step, "control")) s.control = Text(*c, at + "/control", "the stick's name or path");
      const Json* value = Member(step, "value");
      const Json* release = Member(step, "release");
      if (release && (!release->is_boolean() || !release->get<bool>()))
        Fail(at + "/release", "expected true (or leave it out)");
      s.release = release != nullptr;
      // Equal means both were given or neither: a step either holds a value or lets go.
      if (s.release == (value != nullptr)) Fail(at, "expected either \"value\" (-1 to 1) or \"release\": true");
      if (value) {
        if (!value->is_number()) Fail(at + "/value", "expected a number from -1 to 1, found " + KindOf(*value));
        const std::optional<float> v = JsonFloat(*value);
        if (!(v && *v >= -1.0f && *v <= 1.0f)) Fail(at + "/value", "expected a number from -1 to 1");
        s.value = *v;
      }
      s.durationTicks = s.release ? 0 : Duration(step, at, false);
      // OnlyFields admits "for" on any joystick step, so its use together with "release" has to be
      // refused here.
      if (s.release && Member(step, "for")) Fail(at + "/for", "a release takes no duration");
      break;
    }
    case ScriptAction::Screenshot:
      OnlyFields(step, at, {"at", "tick", "do", "file"});
      if (const Json* f = Member(step, "file"))
        s.file = Text(*f, at + "/file", "a PNG file name");
      else
        Fail(at, "a screenshot needs \"file\"");
      break;
    case ScriptAction::Stop: OnlyFields(step, at, {"at", "tick", "do"}); break;
  }
  return s;
}

}  // namespace

// On success `error` is left untouched; on failure `out` is.
bool ParseInputScript(const std::string& text, const std::string& name, InputScript& out, std::string& error) {
  try {
    Json root;
    if (std::string problem; !ParseJsonText(text, root, problem)) Fail("", problem);
    if (!root.is_object()) Fail("", "expected an object {\"steps\": [...]}, found " + KindOf(root));
    OnlyFields(root, "", {"steps"});
    const Json* steps = Member(root, "steps");
    if (!steps || !steps->is_array()) Fail("/steps", "expected an array of steps");
    InputScript script;
    script.path = name;
    for (std::size_t i = 0; i < steps->size(); ++i)
      script.steps.push_back(ReadStep((*steps)[i], "/steps/" + std::to_string(i)));
    // The sort must be stable to keep file order within a tick. Steps at 2.0, 0.5 and 0.5 s become
    // ticks 30, 30 and 120, with the two at 30 in their written order. Each step's pointer was set
    // before sorting, so it still gives its place in the file.
    std::stable_sort(script.steps.begin(), script.steps.end(),
                     [](const ScriptStep& a, const ScriptStep& b) { return a.tick < b.tick; });
    out = std::move(script);
    return true;
  } catch (const Fault& f) {
    error = ContentError{name, f.pointer, f.message}.ToString();
    return false;
  } catch (const Json::exception& e) {  // a reader's slip on a value it did not check
    error = ContentError{name, "", JsonErrorMessage(e)}.ToString();
    return false;
  }
}

// The path doubles as the script's name in errors. A file that can't be read is reported in the
// same form as a parse fault, with an empty pointer.
bool LoadInputScript(const std::string& path, InputScript& out, std::string& error) {
  std::string text;
  if (std::string problem; !ReadTextFile(path, kMaxContentBytes, text, problem)) {
    error = ContentError{path, "", problem}.ToString();
    return false;
  }
  return ParseInputScript(text, path, out, error);
}

}  // namespace tempest::engine
