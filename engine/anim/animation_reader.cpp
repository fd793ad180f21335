/*
 * Turns parsed JSON into clips and controllers, reporting mistakes by JSON pointer and keeping
 * what is still usable. ReadAnimationClip works in a fixed order: frames first, since they give a
 * length and the start times that events may refer to, then tracks and an explicit length, then
 * events, which are fitted to that length. ReadAnimatorController copies an optional base, adds or
 * replaces states whose clips are inline or come through a callback, and turns the names of next
 * states into indices last, so a state may name one listed after it.
 */
#include "engine/anim/animation_reader.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "engine/content/content_error.h"

namespace tempest::engine {
namespace {

using Json = nlohmann::json;

constexpr float kDefaultFrameRate = 12.0f;
// Poses are pre-rendered by the art library under this prefix, one sprite per pose frame.
constexpr std::string_view kPosePrefix = "fighter/{look}/";
constexpr std::string_view kLookToken = "{look}";

// What each track property is called and how many numbers its keys may give.
struct TrackForm {
  std::string_view name;
  TrackProperty property;
  int minWidth, maxWidth;
};
constexpr TrackForm kTrackForms[] = {{"position", TrackProperty::Position, 2, 3},
                                     {"scale", TrackProperty::Scale, 1, 3},
                                     {"rotation", TrackProperty::Rotation, 1, 1},
                                     {"color", TrackProperty::Color, 3, 4}};

// One file's reader: knows where it is so every complaint names the file and the pointer.
class Reader {
 public:
  explicit Reader(ContentIssues& issues) : issues_(issues) {}

  void Complain(const std::string& pointer, std::string_view what) const {
    issues_.Add(pointer, std::string(what));
  }

  // Logs members of `object` outside `known` (a typo must not pass silently).
  void CheckKeys(const Json& object, const std::string& pointer,
                 std::initializer_list<std::string_view> known) const {
    for (auto it = object.begin(); it != object.end(); ++it)
      if (std::find(known.begin(), known.end(), it.key()) == known.end())
        Complain(pointer + "/" + it.key(), "unknown field, ignored");
  }

  // Leaves `out` alone unless the value passes, so callers preload it with their default. False
  // means either absent, which is silent, or rejected, which has been reported. A `min` of
  // -INFINITY means no lower limit and also drops the limit from the message.
  bool Number(const Json& object, const char* key, const std::string& pointer, float& out,
              float min) const {
    auto it = object.find(key);
    if (it == object.end()) return false;
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < min) {
      Complain(pointer + "/" + key, std::isfinite(min)
                                        ? "expected a number of at least " + std::to_string(min)
                                        : std::string("expected a number"));
      return false;
    }
    out = it->get<float>();
    return true;
  }

  // Keeps to the same contract as Number: `out` changes only on success, and only a value of the
  // wrong type is reported.
  bool Text(const Json& object, const char* key, const std::string& pointer,
            std::string& out) const {
    auto it = object.find(key);
    if (it == object.end()) return false;
    if (!it->is_string()) {
      Complain(pointer + "/" + key, "expected a text");
      return false;
    }
    out = it->get<std::string>();
    return true;
  }

  bool Bool(const Json& object, const char* key, const std::string& pointer, bool& out) const {
    auto it = object.find(key);
    if (it == object.end()) return false;
    if (!it->is_boolean()) {
      Complain(pointer + "/" + key, "expected true or false");
      return false;
    }
    out = it->get<bool>();
    return true;
  }

  // An array member; absent is fine, anything else but an array is complained about.
  const Json* Array(const Json& object, const char* key, const std::string& pointer) const {
    auto it = object.find(key);
    if (it == object.end()) return nullptr;
    if (!it->is_array()) {
      Complain(pointer + "/" + key, "expected an array");
      return nullptr;
    }
    // Points into the parsed document, so it is good only while that JSON stays alive and
    // unchanged.
    return &*it;
  }

  void ReadFrames(const Json& json, const std::string& p, AnimationClip& clip,
                  float frameRate) const {
    const Json* frames = Array(json, "frames", p);
    if (!frames) return;
    // Start times are running sums of the durations. At 10 frames a second, three frames of which
    // the second lasts 0.3 start at 0, 0.1 and 0.4, and the clip lasts 0.5. A skipped frame adds
    // no time and takes no index.
    float time = 0.0f;
    for (std::size_t i = 0; i < frames->size(); ++i) {
      const Json& f = (*frames)[i];
      const std::string fp = p + "/frames/" + std::to_string(i);
      AnimationFrame frame;
      float duration = 1.0f / frameRate;
      if (f.is_string()) {
        frame.sprite = f.get<std::string>();
      } else if (f.is_object()) {
        CheckKeys(f, fp, {"sprite", "pose", "duration"});
        std::string pose;
        // A "pose" wins when both are given; "sprite" is read only when "pose" is absent or not a
        // text.
        if (Text(f, "pose", fp, pose))
          frame.sprite = std::string(kPosePrefix) + pose;
        else
          Text(f, "sprite", fp, frame.sprite);
        if (frame.sprite.empty()) {
          Complain(fp, "expected a \"sprite\" or a \"pose\" name; frame skipped");
          continue;
        }
        // An absent duration keeps the one from the frame rate, but a rejected one drops the whole
        // frame; Number has already reported it.
        if (f.contains("duration") && !Number(f, "duration", fp, duration, 0.0001f)) continue;
      } else {
        Complain(fp, "expected a sprite name or a frame object; frame skipped");
        continue;
      }
      frame.time = time;
      // Tested on the finished name, so a token written out in "sprite" counts just as one that
      // came with the pose prefix.
      frame.usesLook = frame.sprite.find(kLookToken) != std::string::npos;
      time += duration;
      clip.frames.push_back(std::move(frame));
    }
    // Without a "frames" array the early return above leaves the length as it was, for the tracks,
    // an explicit length or the events to set.
    clip.length = time;
  }

  void ReadHolds(const Json& json, const std::string& p, AnimationClip& clip) const {
    auto it = json.find("hold");
    if (it == json.end()) return;
    auto add = [&](const Json& v, const std::string& vp) {
      if (v.is_string() && !v.get<std::string>().empty())
        clip.holds.push_back(AnimationHold{v.get<std::string>()});
      else
        Complain(vp, "expected the name of a bool field");
    };
    // One name or a list of names is accepted; both go through `add`, and only the pointer in a
    // complaint differs.
    if (it->is_array()) {
      for (std::size_t i = 0; i < it->size(); ++i) add((*it)[i], p + "/hold/" + std::to_string(i));
    } else {
      add(*it, p + "/hold");
    }
  }

  void ReadEvents(const Json& json, const std::string& p, AnimationClip& clip) const {
    const Json* events = Array(json, "events", p);
    if (!events) return;
    for (std::size_t i = 0; i < events->size(); ++i) {
      const Json& e = (*events)[i];
      const std::string ep = p + "/events/" + std::to_string(i);
      if (!e.is_object()) {
        Complain(ep, "expected an event object; event skipped");
        continue;
      }
      CheckKeys(e, ep, {"time", "frame", "call", "int", "float", "text", "set", "value"});
      AnimationEvent event;
      if (!ReadEventTime(e, ep, clip, event.time)) continue;
      if (Text(e, "call", ep, event.name)) {
        float f = 0.0f;
        // A wrong argument is reported but the call is kept, with that argument at its default. A
        // set without a usable "value" is dropped instead, because the value is all it has to
        // write.
        if (auto n = e.find("int"); n != e.end()) {
          if (n->is_number_integer())
            event.intParameter = n->get<int>();
          else
            Complain(ep + "/int", "expected a whole number");
        }
        if (Number(e, "float", ep, f, -INFINITY)) event.floatParameter = f;
        Text(e, "text", ep, event.stringParameter);
      } else if (Text(e, "set", ep, event.name)) {
        event.kind = AnimationEvent::Kind::SetBool;
        if (!Bool(e, "value", ep, event.boolValue)) {
          Complain(ep + "/value", "expected true or false; event skipped");
          continue;
        }
      }
      // One check covers both an event with neither key as a text and one whose name is written as
      // "".
      if (event.name.empty()) {
        Complain(ep, "expected \"call\" (an operation) or \"set\" (a bool field); event skipped");
        continue;
      }
      clip.events.push_back(std::move(event));
    }
  }

  bool ReadEventTime(const Json& e, const std::string& ep, const AnimationClip& clip,
                     float& time) const {
    // "frame" wins over "time". It counts the frames that were kept, so one skipped frame shifts
    // the numbers after it. With frames starting at 0, 0.1 and 0.2, the number 1 gives 0.1 and 3
    // gives the clip's length, which is why the length must be read before the events.
    if (auto f = e.find("frame"); f != e.end()) {
      // A frame number marks the moment that frame appears; one past the last is the end.
      if (!f->is_number_unsigned() || f->get<std::size_t>() > clip.frames.size()) {
        Complain(ep + "/frame", "expected a frame number from 0 to " +
                                    std::to_string(clip.frames.size()) + "; event skipped");
        return false;
      }
      const std::size_t n = f->get<std::size_t>();
      time = n < clip.frames.size() ? clip.frames[n].time : clip.length;
      return true;
    }
    if (!Number(e, "time", ep, time, 0.0f)) {
      Complain(ep, "expected a \"time\" (seconds) or a \"frame\"; event skipped");
      return false;
    }
    return true;
  }

  void ReadTracks(const Json& json, const std::string& p, AnimationClip& clip) const {
    const Json* tracks = Array(json, "tracks", p);
    if (!tracks) return;
    for (std::size_t i = 0; i < tracks->size(); ++i) {
      const Json& t = (*tracks)[i];
      const std::string tp = p + "/tracks/" + std::to_string(i);
      if (!t.is_object()) {
        Complain(tp, "expected a track object; track skipped");
        continue;
      }
      CheckKeys(t, tp, {"path", "property", "keys"});
      AnimationTrack track;
      Text(t, "path", tp, track.path);
      std::string property;
      Text(t, "property", tp, property);
      // A missing or non-text property leaves the string empty, which matches no row and so ends
      // in the same complaint as an unknown name.
      const TrackForm* form = nullptr;
      for (const TrackForm& f : kTrackForms)
        if (property == f.name) form = &f;
      if (!form) {
        Complain(tp + "/property",
                 "expected \"position\", \"scale\", \"rotation\" or \"color\"; track skipped");
        continue;
      }
      track.property = form->property;
      ReadKeys(t, tp, track, form->minWidth, form->maxWidth);
      // ReadAnimationClip takes the last key of each track without checking, so a track with no
      // usable key must not reach the clip.
      if (track.keys.empty()) {
        Complain(tp + "/keys", "expected at least one key; track skipped");
        continue;
      }
      clip.tracks.push_back(std::move(track));
    }
  }

  void ReadKeys(const Json& t, const std::string& tp, AnimationTrack& track, int minWidth,
                int maxWidth) const {
    const Json* keys = Array(t, "keys", tp);
    if (!keys) return;
    for (std::size_t k = 0; k < keys->size(); ++k) {
      const Json& key = (*keys)[k];
      const std::string kp = tp + "/keys/" + std::to_string(k);
      CurveKey out;
      if (!key.is_object() || !Number(key, "time", kp, out.time, 0.0f)) {
        Complain(kp, "expected {\"time\": seconds, \"value\": ...}; key skipped");
        continue;
      }
      CheckKeys(key, kp, {"time", "value"});
      const Json* v = key.contains("value") ? &key["value"] : nullptr;
      // Stays 0 when the value is missing or of the wrong form. That is below the minimum of each
      // track form, so the width check below rejects those cases too.
      int width = 0;
      if (v && v->is_number()) {
        out.value.x = v->get<float>();
        width = 1;
      } else if (v && v->is_array() && v->size() <= 4 &&
                 std::all_of(v->begin(), v->end(), [](const Json& x) { return x.is_number(); })) {
        // The limit of four in the condition above keeps this index inside the four components of
        // `value`.
        for (const Json& x : *v) out.value[width++] = x.get<float>();
      }
      // The first key accepted fixes the width for its track: once a position key gave two
      // numbers, a later one with three is skipped, and the message then asks for exactly 2.
      if (width < minWidth || width > maxWidth || (track.width && width != track.width)) {
        Complain(
            kp + "/value",
            "expected " + std::to_string(track.width ? track.width : minWidth) +
                (track.width || minWidth == maxWidth ? "" : " to " + std::to_string(maxWidth)) +
                " numbers; key skipped");
        continue;
      }
      // A color of three numbers gets a fourth of 1, where the key's default would leave 0; the
      // track's width still says 3.
      if (track.property == TrackProperty::Color && width == 3) out.value.w = 1.0f;
      track.width = width;
      track.keys.push_back(out);
    }
    // Sample's binary search needs this order. A stable sort leaves two keys at one time as the
    // file has them, so a step goes from the first written to the second.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
  }

 private:
  ContentIssues& issues_;
};

}  // namespace

// Returns null only when `json` is not an object; smaller mistakes are reported and the rest of
// the clip is kept. An empty `pointer` means the clip is the whole file, otherwise it tells where
// an inline clip sits.
std::shared_ptr<AnimationClip> ReadAnimationClip(const Json& json, ContentIssues& issues,
                                                 const std::string& pointer) {
  Reader r(issues);
  const std::string& file = issues.file();
  if (!json.is_object()) {
    r.Complain(pointer, "expected a clip object");
    return nullptr;
  }
  r.CheckKeys(json, pointer,
              {"loop", "frameRate", "frames", "length", "next", "hold", "events", "tracks"});
  auto clip = std::make_shared<AnimationClip>();
  // An inline clip in clips/a.json would be named "clips/a.json#/states/2/clip", so log lines can
  // tell it from its neighbours.
  clip->name = pointer.empty() ? file : file + "#" + pointer;
  r.Bool(json, "loop", pointer, clip->loop);
  float frameRate = kDefaultFrameRate;
  // The lower limit keeps the division by the frame rate in ReadFrames away from zero; a rejected
  // rate leaves the default in place.
  r.Number(json, "frameRate", pointer, frameRate, 0.01f);
  r.ReadFrames(json, pointer, *clip, frameRate);
  r.ReadHolds(json, pointer, *clip);
  r.Text(json, "next", pointer, clip->next);
  r.ReadTracks(json, pointer, *clip);
  // Without frames, a clip lasts until its last key unless it says otherwise.
  for (const AnimationTrack& t : clip->tracks)
    clip->length = std::max(clip->length, t.keys.back().time);
  // Frames ending at 0.5 and a last key at 0.8 have made the length 0.8 by now. An explicit length
  // replaces that, even with a shorter one, and the flag records whether late events may still
  // stretch the clip.
  const bool explicitLength = r.Number(json, "length", pointer, clip->length, 0.0f);
  r.ReadEvents(json, pointer, *clip);
  for (std::size_t i = 0; i < clip->events.size(); ++i) {
    AnimationEvent& e = clip->events[i];
    if (e.time <= clip->length) continue;
    if (explicitLength)
      r.Complain(pointer + "/events/" + std::to_string(i) + "/time",
                 "after the clip's length; moved to the end");
    // An event at 0.7 in a clip of length 0.5 moves to 0.5 when the file gave that length;
    // otherwise the clip grows to 0.7 and the event stays.
    e.time = explicitLength ? clip->length : (clip->length = e.time);
  }
  // Sorting after the times are fitted leaves events that were moved to the end in file order, not
  // in the order of their former times.
  std::stable_sort(
      clip->events.begin(), clip->events.end(),
      [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  if (clip->loop && clip->length <= 0.0f) {
    r.Complain(pointer + "/loop", "a clip of length 0 cannot loop; it plays once");
    clip->loop = false;
  }
  // Comes after the zero-length check on purpose: a clip that just lost its loop does end, so it
  // keeps its "next".
  if (clip->loop && !clip->next.empty()) {
    r.Complain(pointer + "/next", "a looping clip never ends; \"next\" ignored");
    clip->next.clear();
  }
  return clip;
}

std::shared_ptr<AnimatorController> ReadAnimatorController(const Json& json, ContentIssues& issues,
                                                           const ClipLoader& loadClip,
                                                           const ControllerLoader& loadBase) {
  Reader r(issues);
  const std::string& file = issues.file();
  if (!json.is_object()) {
    r.Complain("", "expected a controller object");
    return nullptr;
  }
  r.CheckKeys(json, "", {"base", "default", "states"});
  auto controller = std::make_shared<AnimatorController>();
  controller->name = file;
  // Both lists run parallel to controller->states, so whatever adds or replaces a state must do
  // the same here. They hold the links as names until all states are in place.
  std::vector<std::string> nextNames, nextPointers;
  // A variant starts as a copy of its base; the base's links to next states stay as they are.
  std::string basePath;
  if (r.Text(json, "base", "", basePath)) {
    std::shared_ptr<const AnimatorController> base = loadBase ? loadBase(basePath, "/base") : nullptr;
    if (!loadBase) r.Complain("/base", "no other controller can be read here; the variant stands alone");
    if (base) {
      // Copied because the base may be shared through the library's cache; what the variant
      // changes must not show up in it.
      controller->states = base->states;
      controller->defaultState = base->defaultState;
      // An empty name leaves the index copied from the base as it is. Those indices stay right
      // because a replaced state keeps its slot and new ones are added behind.
      nextNames.assign(base->states.size(), std::string());
      nextPointers.assign(base->states.size(), std::string());
    }
  }
  // Marks where the base's states end: a name found below this index replaces the base's state,
  // while one found at or above it was added by this file and counts as a duplicate.
  const std::size_t inherited = controller->states.size();
  const Json* states = r.Array(json, "states", "");
  if (!states) r.Complain("/states", "expected an array of states");
  for (std::size_t i = 0; states && i < states->size(); ++i) {
    const Json& s = (*states)[i];
    const std::string sp = "/states/" + std::to_string(i);
    AnimatorState state;
    if (!s.is_object() || !r.Text(s, "name", sp, state.name) || state.name.empty()) {
      r.Complain(sp, "expected a state with a \"name\"; state skipped");
      continue;
    }
    const int same = controller->FindState(state.name);
    if (same >= 0 && static_cast<std::size_t>(same) >= inherited) {
      r.Complain(sp + "/name", "a second state \"" + state.name + "\"; skipped");
      continue;
    }
    r.CheckKeys(s, sp, {"name", "clip", "speed", "next"});
    r.Number(s, "speed", sp, state.speed, 0.0f);
    if (auto c = s.find("clip"); c != s.end() && c->is_string()) {
      state.clip = loadClip(c->get<std::string>(), sp + "/clip");
    } else if (c != s.end() && c->is_object()) {
      // Passing on the same `issues` with a longer pointer makes complaints about an inline clip
      // name the controller's file and the exact place in it.
      state.clip = ReadAnimationClip(*c, issues, sp + "/clip");
    } else {
      r.Complain(sp + "/clip", "expected a clip file path or an inline clip");
    }
    // Code that walks the states, such as AnimationEvents::FindUnanswered, uses `clip` without a
    // null check, so an empty clip stands in.
    if (!state.clip) {  // already reported; the state stays playable and shows nothing
      auto empty = std::make_shared<AnimationClip>();
      empty->name = file + "#" + sp;
      state.clip = std::move(empty);
    }
    // The clip's own "next" is the default and the state's takes its place; an empty text in the
    // state cancels the clip's link.
    std::string next = state.clip->next;
    r.Text(s, "next", sp, next);
    if (!next.empty() && state.clip->loop) {
      r.Complain(sp + "/next", "the clip loops and never ends; \"next\" ignored");
      next.clear();
    }
    if (same >= 0) {  // the variant's own state in place of the base's
      nextNames[static_cast<std::size_t>(same)] = std::move(next);
      nextPointers[static_cast<std::size_t>(same)] = sp + "/next";
      controller->states[static_cast<std::size_t>(same)] = std::move(state);
      continue;
    }
    nextNames.push_back(std::move(next));
    nextPointers.push_back(sp + "/next");
    controller->states.push_back(std::move(state));
  }
  for (std::size_t i = 0; i < controller->states.size(); ++i) {
    if (nextNames[i].empty()) continue;  // none, or the base's link kept
    // FindState gives a negative index for an unknown name, and it is stored as it is, to mean
    // that there is no next state.
    controller->states[i].nextState = controller->FindState(nextNames[i]);
    if (controller->states[i].nextState < 0)
      r.Complain(nextPointers[i],
                 "no state \"" + nextNames[i] + "\"; the state holds its last frame");
  }
  std::string defaultName;
  if (r.Text(json, "default", "", defaultName)) {
    controller->defaultState = controller->FindState(defaultName);
    if (controller->defaultState < 0) r.Complain("/default", "no state \"" + defaultName + "\"");
  }
  // A default taken from the base survives when this file names none. A name that matches no state
  // has overwritten it with a negative index by now, so the first state is used.
  if (controller->defaultState < 0 && !controller->states.empty()) controller->defaultState = 0;
  return controller;
}

}  // namespace tempest::engine
