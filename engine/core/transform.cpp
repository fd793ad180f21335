/*
 * Turns local position, rotation and scale into a cached world pose and converts points and
 * rotations between the two spaces. Setters change only local values: world-space setters first
 * convert through the parent, then mark the subtree stale. A later read calls Refresh, which
 * brings the parent up to date first, so a fresh transform has no stale ancestor. MarkStale relies
 * on that when it stops early. Child lookups and re-parenting go through the owning GameObject.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace tempest::engine {
namespace {

std::uint64_t gPoseVersions = 0;  // the last pose version handed out (the world runs on one thread)

// Brings an angle into [0, 360): -90 becomes 270, 720 becomes 0, and 359.99995 snaps to 0.
float Normalise(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  // Rounding can leave 360 or a hair's breadth below it; both mean 0.
  if (d >= 360.0f - 1e-4f || d < 1e-4f) d = 0.0f;
  return d;
}

}  // namespace

glm::quat Transform::FromEuler(glm::vec3 d) {
  const glm::vec3 r = glm::radians(d);
  // The rightmost factor acts first, so the order here must match the matrix layout that ToEuler
  // takes apart.
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::ToEuler(glm::quat q) {
  // R = Ry * Rx * Rz; glm matrices are m[column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // Rounding can push the sine slightly past 1, where asin would give NaN.
  const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx), y, z;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {  // looking straight up or down: fold the roll into yaw
    // Near 90 degrees of pitch, yaw and roll turn about the same axis and only their combination
    // can be recovered, so all of it is given as yaw.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {Normalise(glm::degrees(x)), Normalise(glm::degrees(y)), Normalise(glm::degrees(z))};
}

void Transform::Refresh() const {
  glm::mat4 local = glm::mat4_cast(localRotation_);
  // Scaling the columns of the rotation matrix applies scale before rotation, the same order as in
  // TransformPoint.
  local[0] *= localScale_.x;
  local[1] *= localScale_.y;
  local[2] *= localScale_.z;
  local[3] = glm::vec4(localPosition_, 1.0f);
  if (parent_) {
    const WorldPose& up = parent_->world();
    world_.matrix = up.matrix * local;
    world_.rotation = up.rotation * localRotation_;
    world_.scale = up.scale * localScale_;
    // Through the chain of local poses, not the parent's matrix: the same sums, so the same bits.
    world_.position = parent_->TransformPoint(localPosition_);
  } else {
    world_ = {local, localRotation_, localPosition_, localScale_};
  }
  // Each refresh takes a new number, even if the pose comes out equal, so a version is never
  // shared by two transforms.
  world_.version = ++gPoseVersions;
  stale_ = false;
}

void Transform::MarkStale() {
  if (stale_) return;
  stale_ = true;
  for (int i = 0; i < childCount(); ++i) GetChild(i)->MarkStale();
}

void Transform::LinkParent(Transform* parent) {
  parent_ = parent;
  // If this transform is already stale, so is its subtree, and the early return in MarkStale loses
  // nothing.
  MarkStale();
}

void Transform::SetPosition(glm::vec3 p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(glm::quat q) {
  q = glm::normalize(q);
  // Solves parent * local = q for local. The result is normalised so that rounding from repeated
  // calls doesn't build up.
  Assign(localRotation_, parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : q);
}

void Transform::Translate(glm::vec3 delta, Space space) {
  // Only the rotation is applied to a Self move, so scale doesn't change the distance covered.
  SetPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(glm::vec3 degrees, Space space) {
  const glm::quat turn = FromEuler(degrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * turn);
  else
    SetRotation(turn * rotation());
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
  // Scale, then rotation, then offset, and then the same at each ancestor. With scale 2, no
  // rotation and local position (10, 0, 0), the point (1, 0, 0) becomes (12, 0, 0) in the parent.
  const glm::vec3 inParent = localPosition_ + localRotation_ * (localScale_ * local);
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
  // Undoes TransformPoint in reverse, so the outermost ancestor is removed first.
  const glm::vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  const glm::vec3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
  auto safe = [](float s) { return std::abs(s) > 1e-12f ? s : 1e-12f; };
  return unrotated / glm::vec3(safe(localScale_.x), safe(localScale_.y), safe(localScale_.z));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  owner_->SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

// Goes down one level per name and takes the first child that matches, without trying a later
// sibling of the same name if the rest of the path fails. An empty path gives this transform, and
// "Body/" gives the same as "Body".
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (int i = 0; i < at->childCount(); ++i)
      if (at->GetChild(i)->gameObject().name() == name) {
        next = at->GetChild(i);
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

int Transform::childCount() const { return owner_->childCount(); }

Transform* Transform::GetChild(int i) const { return &owner_->GetChild(i)->transform(); }

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

}  // namespace tempest::engine
