#pragma once
// AnimationBindings: the operations and bool fields of one object that an animator's clips
// reach, looked up in the components' reflection once per name and then called directly, so
// an event in steady play walks no field lists (and allocates nothing).
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"

namespace tempest::engine {

class GameObject;
struct AnimationClip;

class AnimationBindings {
 public:
  /// Calls the operation `name` on every enabled component of `object` that declares it;
  /// returns how many answered. `name` must outlive the bindings (a clip's own string).
  int Call(GameObject& object, std::string_view name, const OperationArg& arg);
  /// Sets the bool `field` on every component of `object` that declares it; returns how many.
  int SetBool(GameObject& object, std::string_view field, bool value);
  /// Binds every event and hold of `clip` now, so playing it later looks nothing up and
  /// allocates nothing.
  void Prepare(GameObject& object, const AnimationClip& clip);
  /// Forgets every binding (the clips the names live in are about to go).
  void Clear();

 private:
  struct BoundOperation {
    std::string_view name;
    Ref<Component> owner;  // null: no component answers the name
    OperationBinding binding;
  };
  struct BoundBool {
    std::string_view name;
    Ref<Component> owner;  // null: no component has the field
    bool* field;
  };
  // The first binding under the name, made now when there is none yet.
  std::size_t BindOperation(GameObject& object, std::string_view name);
  std::size_t BindBool(GameObject& object, std::string_view field);
  // Drops the bindings when the object's components changed since they were made.
  void Revalidate(const GameObject& object);

  std::vector<BoundOperation> operations_;  // grouped by name
  std::vector<BoundBool> bools_;            // grouped by name
  std::size_t componentCount_ = 0;
  ObjectId lastComponent_;
};

}  // namespace tempest::engine
