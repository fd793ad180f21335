#pragma once
// Transform: an object's place in the hierarchy and in the world (position, rotation, scale).
// The world pose is cached: a change marks the transform and its subtree stale, and the next
// read recomputes it with the same arithmetic as an uncached read, so results never differ.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tempest::engine {

class GameObject;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  /// The object this transform belongs to.
  GameObject& gameObject() const { return *owner_; }

  /// Position relative to the parent.
  glm::vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(glm::vec3 p) { Assign(localPosition_, p); }
  /// Rotation relative to the parent.
  glm::quat localRotation() const { return localRotation_; }
  void SetLocalRotation(glm::quat q) { Assign(localRotation_, glm::normalize(q)); }
  glm::vec3 localScale() const { return localScale_; }
  void SetLocalScale(glm::vec3 s) { Assign(localScale_, s); }

  /// World position.
  glm::vec3 position() const { return world().position; }
  void SetPosition(glm::vec3 p);
  /// World rotation.
  glm::quat rotation() const { return world().rotation; }
  void SetRotation(glm::quat q);
  /// World rotation as Euler angles in degrees (Z, then X, then Y), each in [0, 360).
  glm::vec3 eulerAngles() const { return ToEuler(rotation()); }
  void SetEulerAngles(glm::vec3 degrees) { SetRotation(FromEuler(degrees)); }
  glm::vec3 localEulerAngles() const { return ToEuler(localRotation_); }
  void SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  /// Scale in the world, ignoring rotation (product of the chain's local scales).
  glm::vec3 lossyScale() const { return world().scale; }

  /// The object's own axes in the world.
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }

  /// Moves by `delta`, along the object's own axes (Self) or the world's.
  void Translate(glm::vec3 delta, Space space = Space::Self);
  /// Turns by Euler degrees about the object's own axes (Self) or the world's.
  void Rotate(glm::vec3 degrees, Space space = Space::Self);

  /// A point from this object's space into the world.
  glm::vec3 TransformPoint(glm::vec3 local) const;
  /// A point from the world into this object's space.
  glm::vec3 InverseTransformPoint(glm::vec3 world) const;
  /// A direction from this object's space into the world (rotation only).
  glm::vec3 TransformDirection(glm::vec3 local) const { return rotation() * local; }
  /// The matrix from this object's space into the world.
  const glm::mat4& localToWorldMatrix() const { return world().matrix; }
  /// A number that changes whenever the world pose may have changed, and that no other
  /// transform ever had: what is worked out from the pose can be kept until it moves on.
  std::uint64_t poseVersion() const { return world().version; }

  /// The parent transform, or null for a root.
  Transform* parent() const { return parent_; }
  /// Re-parents; with worldPositionStays the world pose is kept, else the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int i) const;
  /// Finds a descendant by a '/'-separated path of names ("Body/Hand").
  Transform* Find(std::string_view path) const;
  /// True when `other` is this transform or one of its ancestors.
  bool IsChildOf(const Transform& other) const;

  static glm::quat FromEuler(glm::vec3 degrees);
  static glm::vec3 ToEuler(glm::quat q);

 private:
  friend class GameObject;
  friend class World;

  /// The world pose as the chain of local poses gives it.
  struct WorldPose {
    glm::mat4 matrix{1.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 position{0.0f};
    glm::vec3 scale{1.0f};
    std::uint64_t version = 0;  // taken from a count shared by every transform on each refresh
  };

  const WorldPose& world() const {
    if (stale_) Refresh();
    return world_;
  }
  /// Recomputes the cached pose, the parent's first.
  void Refresh() const;
  /// Marks this transform and its subtree stale. A stale transform's subtree is stale too,
  /// so marking stops at the first one already marked.
  void MarkStale();
  /// Sets a local part; writing the very bits it holds (a follower re-placed where it stands)
  /// keeps the cached poses below it.
  template <class T>
  void Assign(T& part, const T& value) {
    if (std::memcmp(&part, &value, sizeof(T)) == 0) return;
    part = value;
    MarkStale();
  }
  /// Hangs this transform under `parent` (null: a root); the world pose follows.
  void LinkParent(Transform* parent);

  GameObject* owner_;
  Transform* parent_ = nullptr;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  mutable WorldPose world_;
  mutable bool stale_ = true;
};

}  // namespace tempest::engine
