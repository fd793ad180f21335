/*
 * Turns a pose's joint angles into joint positions by walking outward from the pelvis: spine and
 * head first, then arms from the shoulders and legs from the hips. Solve places the figure with
 * its pelvis at standing height, measures its lowest point, and moves all joints by one common
 * shift. Angles add up along each chain in radians from straight down, so a parent's turn carries
 * its children along.
 */
#include "game/art/skeleton.h"

#include <algorithm>

namespace tempest::game::art {
namespace {

constexpr float kDeg = 3.14159265f / 180.0f;

// Elbow angles are relative to the upper arm: shoulder 8 and elbow 12 put the forearm at 20
// degrees from `base`. The hand follows the forearm's line.
Limb SolveArm(glm::vec2 shoulder, float base, glm::vec2 angles, const Proportions& b) {
  Limb l;
  l.root = shoulder;
  l.rootAngle = base + angles.x * kDeg;
  l.midAngle = l.rootAngle + angles.y * kDeg;
  l.mid = l.root + BoneDir(l.rootAngle) * b.upperArm;
  l.end = l.mid + BoneDir(l.midAngle) * b.forearm;
  l.tip = l.end + BoneDir(l.midAngle) * b.hand * 0.8f;
  return l;
}

Limb SolveLeg(glm::vec2 hip, float base, glm::vec3 angles, const Proportions& b) {
  Limb l;
  l.root = hip;
  l.rootAngle = base + angles.x * kDeg;
  l.midAngle = l.rootAngle + angles.y * kDeg;
  l.mid = l.root + BoneDir(l.rootAngle) * b.thigh;
  l.end = l.mid + BoneDir(l.midAngle) * b.shin;
  // Feet are posed against the body's own level, not the shin: 0 keeps them flat.
  l.tip = l.end + BoneDir(base + (90.0f - angles.z) * kDeg) * b.footLength;
  return l;
}

void Shift(Limb& l, glm::vec2 d) {
  l.root += d, l.mid += d, l.end += d, l.tip += d;
}

}  // namespace

Proportions Proportions::Of(Build build) {
  Proportions p;
  // Scales limb, neck and pelvis radii only. It must run before the assignments below, which set
  // final values: a heavy pelvis would be 0.15 * 1.22 = 0.183 but is fixed at 0.17.
  auto widen = [&p](float k) {
    for (float* r : {&p.pelvisRadius, &p.neckRadius, &p.thighTop, &p.thighBottom, &p.shinTop, &p.shinBottom,
                     &p.upperArmTop, &p.upperArmBottom, &p.forearmTop, &p.forearmBottom})
      *r *= k;
  };
  switch (build) {
    case Build::Slim:
      widen(0.86f);
      p.chestRadius = 0.185f;
      p.hand = 0.068f;
      p.thigh *= 1.02f, p.shin *= 1.02f;
      break;
    case Build::Normal: break;
    case Build::Heavy:
      widen(1.22f);
      p.chestRadius = 0.255f;
      p.pelvisRadius = 0.17f;
      p.hand = 0.085f;
      p.shoulderSpread = 0.07f;
      break;
  }
  return p;
}

SkeletonPose Solve(const Pose& pose, const Proportions& b) {
  SkeletonPose s;
  // Pitching the body forward turns every bone clockwise (toward the front for the torso).
  const float base = -pose.rotation * kDeg;
  // Half a turn from "down" makes the torso point up; subtracting the lean tips it toward the
  // front.
  const float torso = 3.14159265f + base - pose.torso * kDeg;
  const float head = torso - pose.head * kDeg;
  s.up = BoneDir(torso);
  s.forward = BoneDir(torso - 90.0f * kDeg);
  s.headUp = BoneDir(head);
  s.pelvis = {0.0f, b.thigh + b.shin + b.ankleHeight};
  s.chest = s.pelvis + s.up * (b.spine * 0.64f);
  s.neckBase = s.pelvis + s.up * b.spine;
  s.neckTop = s.neckBase + s.headUp * b.neck;
  s.head = s.neckTop + s.headUp * (b.headRadius * 0.92f);

  const glm::vec2 shoulders = s.neckBase - s.up * b.shoulderDrop;
  // Taking the half turn off again lets arms hang along the leaning torso. The legs use `base`, so
  // a torso lean leaves them in place.
  const float armBase = torso - 3.14159265f;
  s.nearArm = SolveArm(shoulders + s.forward * (b.shoulderSpread * 0.4f), armBase, pose.nearArm, b);
  s.farArm = SolveArm(shoulders - s.forward * b.shoulderSpread, armBase, pose.farArm, b);
  const glm::vec2 hipForward = BoneDir(base + 90.0f * kDeg);
  s.nearLeg = SolveLeg(s.pelvis + hipForward * b.hipSpread, base, pose.nearLeg, b);
  s.farLeg = SolveLeg(s.pelvis - hipForward * b.hipSpread, base, pose.farLeg, b);

  glm::vec2 shift = pose.offset;
  if (pose.grounded) {
    // Whatever is lowest rests on the ground: the soles when standing, the back when lying.
    const float sole = b.shinBottom * 0.8f;
    float lowest = std::min({s.pelvis.y - b.pelvisRadius, s.chest.y - b.chestRadius, s.head.y - b.headRadius * 1.15f});
    for (const Limb* l : {&s.nearLeg, &s.farLeg})
      lowest = std::min({lowest, l->end.y - b.ankleHeight, l->tip.y - sole, l->mid.y - b.thighBottom});
    for (const Limb* l : {&s.nearArm, &s.farArm}) lowest = std::min({lowest, l->mid.y - b.upperArmBottom, l->tip.y - b.hand});
    // Only the measured height is removed, so a grounded pose with offset y 0.3 has its lowest
    // point at 0.3.
    shift.y -= lowest;
  }
  s.pelvis += shift, s.chest += shift, s.neckBase += shift, s.neckTop += shift, s.head += shift;
  for (Limb* l : {&s.nearArm, &s.farArm, &s.nearLeg, &s.farLeg}) Shift(*l, shift);
  return s;
}

}  // namespace tempest::game::art
