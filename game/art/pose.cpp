/*
 * Turns JSON pose files into named key frames such as "Attack1/0" and hands them out by name.
 * LoadFile reads the bytes and LoadText does the work: it builds the file's frames in a separate
 * map, swaps whole states into frames_, then has FillMissingStates plug gaps with the standing
 * pose. The field readers throw BadField on bad content and LoadText catches it per frame, so one
 * wrong number costs one frame, not the file. Loads build on what frames_ already holds, so the
 * order in which files are read matters.
 */
#include "game/art/pose.h"

#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace tempest::game::art {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::array<std::string_view, 17> kStates = {
    "Idle",    "Move",    "FastMove", "Jump",   "Attack1", "Attack2", "Attack3", "JumpAttack", "Defend",
    "Damaged", "Die",     "Charge",   "Teleport", "Skill1", "Skill2", "Skill3", "Start"};

constexpr int kMaxFramesPerState = 16;
constexpr float kMaxAngle = 360.0f;
constexpr float kMaxOffset = 2.0f;

// Carries the key path and what was expected there. LoadText catches only this type around a
// frame, which is why the readers test a value's JSON type before converting it.
struct BadField : std::runtime_error {
  using std::runtime_error::runtime_error;
};

float Number(const Json& v, const std::string& at, float limit) {
  if (!v.is_number()) throw BadField(at + ": expected a number");
  const float f = v.get<float>();
  // The range test is negated so that NaN, which fails both comparisons, is refused too.
  if (!(f >= -limit && f <= limit)) throw BadField(at + ": expected a number from -" + std::to_string(static_cast<int>(limit)) + " to " + std::to_string(static_cast<int>(limit)));
  return f;
}

template <int N>
glm::vec<N, float> Numbers(const Json& v, const std::string& at, float limit, const char* what) {
  if (!v.is_array() || v.size() != N) throw BadField(at + ": expected " + what);
  glm::vec<N, float> out;
  for (int i = 0; i < N; ++i) out[i] = Number(v[static_cast<std::size_t>(i)], at + "/" + std::to_string(i), limit);
  return out;
}

// Comparing a JSON value that is not a string with a literal gives false, so a number or null
// falls through to the throw without a type check of its own.
HandShape ReadHand(const Json& v, const std::string& at) {
  if (v == "fist") return HandShape::Fist;
  if (v == "open") return HandShape::Open;
  if (v == "palm") return HandShape::Palm;
  throw BadField(at + ": expected \"fist\", \"open\" or \"palm\"");
}

Face ReadFace(const Json& v, const std::string& at) {
  if (v == "normal") return Face::Normal;
  if (v == "shout") return Face::Shout;
  if (v == "hurt") return Face::Hurt;
  if (v == "closed") return Face::Closed;
  throw BadField(at + ": expected \"normal\", \"shout\", \"hurt\" or \"closed\"");
}

// Reads one frame's fields over `pose` (which holds its "like" base or the standing pose).
void ReadFrame(const Json& j, const std::string& at, Pose& pose) {
  if (!j.is_object()) throw BadField(at + ": expected an object");
  for (const auto& [key, v] : j.items()) {
    const std::string k = at + "/" + key;
    // LoadText has already copied the base frame into `pose`; skipping the key here keeps it from
    // being reported as unknown.
    if (key == "like") continue;
    else if (key == "offset") pose.offset = Numbers<2>(v, k, kMaxOffset, "[x, y]");
    else if (key == "rotation") pose.rotation = Number(v, k, kMaxAngle);
    else if (key == "grounded") {
      if (!v.is_boolean()) throw BadField(k + ": expected true or false");
      pose.grounded = v.get<bool>();
    } else if (key == "farArmInFront") {
      if (!v.is_boolean()) throw BadField(k + ": expected true or false");
      pose.farArmInFront = v.get<bool>();
    } else if (key == "torso") pose.torso = Number(v, k, kMaxAngle);
    else if (key == "head") pose.head = Number(v, k, kMaxAngle);
    else if (key == "nearArm") pose.nearArm = Numbers<2>(v, k, kMaxAngle, "[shoulder, elbow]");
    else if (key == "farArm") pose.farArm = Numbers<2>(v, k, kMaxAngle, "[shoulder, elbow]");
    else if (key == "nearLeg") pose.nearLeg = Numbers<3>(v, k, kMaxAngle, "[hip, knee, ankle]");
    else if (key == "farLeg") pose.farLeg = Numbers<3>(v, k, kMaxAngle, "[hip, knee, ankle]");
    else if (key == "nearHand") pose.nearHand = ReadHand(v, k);
    else if (key == "farHand") pose.farHand = ReadHand(v, k);
    else if (key == "face") pose.face = ReadFace(v, k);
    else if (key == "hairSway") pose.hairSway = Number(v, k, kMaxAngle);
    else throw BadField(k + ": unknown field");
  }
}

}  // namespace

PoseLibrary::PoseLibrary() { FillMissingStates(""); }

std::span<const std::string_view> PoseLibrary::States() { return kStates; }

// The near hip at 6 and knee at -6 cancel out, so that shin hangs vertical; the far one ends at -5
// - 4 = -9 degrees.
Pose PoseLibrary::Standing() {
  Pose p;
  p.nearArm = {8.0f, 12.0f};
  p.farArm = {-6.0f, 14.0f};
  p.nearLeg = {6.0f, -6.0f, 0.0f};
  p.farLeg = {-5.0f, -4.0f, 0.0f};
  return p;
}

bool PoseLibrary::LoadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log("Art: cannot read pose file " + path.string() + "; keeping the poses already loaded");
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return LoadText(text.str(), path.string());
}

bool PoseLibrary::LoadText(std::string_view text, std::string_view source) {
  const std::string src(source);
  // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
  Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    engine::Log("Art: " + src + ": malformed JSON; keeping the poses already loaded");
    return false;
  }
  if (!doc.is_object() || !doc.contains("states") || !doc["states"].is_object()) {
    engine::Log("Art: " + src + ": /states: expected an object of state name to frame list");
    return false;
  }
  bool clean = true;
  // Frames collect here first, so frames_ stays untouched while "like" lookups still need the old
  // poses.
  std::map<std::string, Pose, std::less<>> loaded;
  for (const auto& [state, list] : doc["states"].items()) {
    const std::string at = "/states/" + state;
    // A bad list is skipped whole, and the state keeps the frames it had.
    if (!list.is_array() || list.empty() || list.size() > kMaxFramesPerState) {
      engine::Log("Art: " + src + ": " + at + ": expected a list of 1 to " + std::to_string(kMaxFramesPerState) + " frames");
      clean = false;
      continue;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string name = state + "/" + std::to_string(i);
      const std::string frameAt = at + "/" + std::to_string(i);
      Pose pose = Standing();
      try {
        const Json& f = list[i];
        if (f.is_object() && f.contains("like")) {
          // A frame may start from an earlier one of this file, or from one already held (a
          // style's file builds on the shared poses), and change only what differs.
          const Json& like = f["like"];
          if (!like.is_string()) throw BadField(frameAt + "/like: expected the name of an earlier frame");
          const std::string likeName = like.get<std::string>();
          // This file's own frames win over held ones of the same name. A frame can only build on
          // one read before it, so a chain of "like" cannot loop.
          if (auto mine = loaded.find(likeName); mine != loaded.end()) pose = mine->second;
          else if (auto held = frames_.find(likeName); held != frames_.end()) pose = held->second;
          else throw BadField(frameAt + "/like: expected the name of an earlier frame");
        }
        ReadFrame(f, frameAt, pose);
      } catch (const BadField& e) {
        engine::Log("Art: " + src + ": " + e.what() + "; frame " + name + " stands instead");
        clean = false;
        // Fields read before the error may already have changed `pose`, so it is reset whole. The
        // frame is still stored, which keeps the numbering free of holes for FrameCount.
        pose = Standing();
      }
      loaded[name] = pose;
    }
  }
  // A state the file covers replaces ours whole, so no stale frame of a longer old list stays.
  for (const auto& [name, pose] : loaded) {
    // The slash stays in the prefix, so "Jump/" does not match "JumpAttack/0".
    const std::string prefix = name.substr(0, name.find('/') + 1);
    for (auto it = frames_.lower_bound(prefix); it != frames_.end() && it->first.starts_with(prefix);)
      it = frames_.erase(it);
  }
  for (auto& [name, pose] : loaded) {
    frames_[name] = pose;
    standIns_.erase(name.substr(0, name.find('/')));
  }
  FillMissingStates(src);
  return clean;
}

// A name stays in standIns_ until a load brings frames for it, so later files that still leave it
// out are logged again.
void PoseLibrary::FillMissingStates(std::string_view source) {
  for (std::string_view state : kStates) {
    if (FrameCount(state) == 0) {
      frames_[std::string(state) + "/0"] = Standing();
      standIns_.insert(std::string(state));
    }
    if (!source.empty() && standIns_.count(std::string(state)))
      engine::Log("Art: " + std::string(source) + ": no frames for state " + std::string(state) + "; it stands");
  }
}

// The reference points into frames_ and dies when a later load replaces that state.
const Pose& PoseLibrary::Frame(std::string_view frameName) const {
  static const Pose standing = Standing();
  auto it = frames_.find(frameName);
  if (it != frames_.end()) return it->second;
  engine::Log("Art: no pose frame " + std::string(frameName) + "; standing instead");
  return standing;
}

// Counts up from 0 and stops at the first missing number.
int PoseLibrary::FrameCount(std::string_view state) const {
  int n = 0;
  while (frames_.find(std::string(state) + "/" + std::to_string(n)) != frames_.end()) ++n;
  return n;
}

}  // namespace tempest::game::art
