#pragma once
// Skeleton: a fighter's bone lengths and widths by build, and the forward kinematics that turn
// a Pose's joint angles into joint positions in world units (y up, feet on y = 0).
#include <cstdint>

#include <glm/glm.hpp>

#include "game/art/pose.h"

namespace tempest::game::art {

enum class Build : std::uint8_t { Slim, Normal, Heavy };

/// Bone lengths and body-part radii in world units; a standing fighter is about 2 units tall.
struct Proportions {
  float thigh = 0.44f, shin = 0.42f, ankleHeight = 0.075f, footLength = 0.21f;
  float spine = 0.56f, neck = 0.07f, headRadius = 0.165f;
  float upperArm = 0.31f, forearm = 0.28f, hand = 0.075f;
  float shoulderDrop = 0.06f;   // shoulders sit this far below the top of the spine
  float shoulderSpread = 0.05f; // near shoulder forward / far shoulder back of the spine
  float hipSpread = 0.035f;
  float pelvisRadius = 0.15f, chestRadius = 0.215f, neckRadius = 0.05f;
  float thighTop = 0.105f, thighBottom = 0.078f, shinTop = 0.074f, shinBottom = 0.058f;
  float upperArmTop = 0.066f, upperArmBottom = 0.054f, forearmTop = 0.056f, forearmBottom = 0.045f;

  /// The proportions of a build (slim fighters are lighter, heavy ones broader).
  static Proportions Of(Build build);
};

/// One arm or leg, root to tip.
struct Limb {
  glm::vec2 root{0.0f}, mid{0.0f}, end{0.0f}, tip{0.0f};  // shoulder/hip, elbow/knee, wrist/ankle, hand/toe
  float rootAngle = 0.0f, midAngle = 0.0f;  // absolute bone angles, radians, from straight down
};

/// Joint positions of a posed figure.
struct SkeletonPose {
  glm::vec2 pelvis{0.0f}, chest{0.0f}, neckBase{0.0f}, neckTop{0.0f}, head{0.0f};
  glm::vec2 up{0.0f, 1.0f};       // torso direction (pelvis to neck)
  glm::vec2 forward{1.0f, 0.0f};  // the torso's front
  glm::vec2 headUp{0.0f, 1.0f};   // the head's up
  Limb nearArm, farArm, nearLeg, farLeg;
};

/// Solves the pose: joints from angles, then (if the pose is grounded) the lowest foot put on
/// y = 0, then the pose's offset.
SkeletonPose Solve(const Pose& pose, const Proportions& body);

/// A unit vector for an absolute bone angle in radians: 0 down, positive toward the front.
inline glm::vec2 BoneDir(float angle) { return {glm::sin(angle), -glm::cos(angle)}; }

}  // namespace tempest::game::art
