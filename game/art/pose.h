#pragma once
// Pose and PoseLibrary: fighter key frames as joint angles, read from assets/art/poses.json.
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace tempest::game::art {

enum class HandShape : std::uint8_t { Fist, Open, Palm };
enum class Face : std::uint8_t { Normal, Shout, Hurt, Closed };

// Angles are degrees. "Forward" is the way the fighter faces (figures face right).
//  - limbs: 0 hangs straight along the body, positive swings forward;
//  - elbow: positive bends the forearm forward (the natural way); knee: negative (natural);
//  - ankle: 0 keeps the foot flat (level with the body's own ground), positive points the toes down;
//  - torso: positive leans forward; head: positive nods forward (chin down);
//  - rotation: the whole body pitched about the pelvis, positive forward (a lying-on-the-back
//    pose is about -90).
struct Pose {
  glm::vec2 offset{0.0f};    // body shift in world units, applied after grounding
  float rotation = 0.0f;
  bool grounded = true;      // the lowest foot is put on the ground line
  float torso = 0.0f;
  float head = 0.0f;
  glm::vec2 nearArm{0.0f};   // shoulder, elbow (the arm nearer the viewer, drawn in front)
  glm::vec2 farArm{0.0f};
  glm::vec3 nearLeg{0.0f};   // hip, knee, ankle
  glm::vec3 farLeg{0.0f};
  HandShape nearHand = HandShape::Fist;
  HandShape farHand = HandShape::Fist;
  Face face = Face::Normal;
  float hairSway = 0.0f;     // hair blown back by motion, degrees
  bool farArmInFront = false;  // the far arm crosses in front of the body (guards)
};

class PoseLibrary {
 public:
  /// Starts with a standing frame for every fighter state, so art exists before any load.
  PoseLibrary();
  /// Reads a pose file (see assets/art/poses.json). Bad content is logged with its key path;
  /// a file that cannot be read or parsed keeps the frames already held. True when clean.
  bool LoadFile(const std::filesystem::path& path);
  /// The same from text; `source` names it in log lines.
  bool LoadText(std::string_view text, std::string_view source);

  /// The frame "State/n"; the standing pose (and a log line) when there is none.
  const Pose& Frame(std::string_view frameName) const;
  /// True when the frame exists.
  bool Has(std::string_view frameName) const { return frames_.find(frameName) != frames_.end(); }
  /// Number of frames "State/0".."State/n-1" of a state.
  int FrameCount(std::string_view state) const;
  /// Every frame by name.
  const std::map<std::string, Pose, std::less<>>& Frames() const { return frames_; }

  /// The fighter animation states every library must cover.
  static std::span<const std::string_view> States();
  /// A relaxed standing pose, the fallback for anything missing.
  static Pose Standing();

 private:
  // Gives every state without frames the standing pose; logs the states still standing in
  // when `source` (a file just read) names some.
  void FillMissingStates(std::string_view source);
  std::map<std::string, Pose, std::less<>> frames_;
  std::set<std::string> standIns_;  // states that only have the standing fallback
};

}  // namespace tempest::game::art
