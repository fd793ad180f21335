#pragma once
// Object identity: every scene object and component has a handle id that dies with it.
#include <cstdint>
#include <vector>

namespace tempest::engine {

/// An index into the handle table plus the generation of the slot; zero index means none.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  bool operator==(const ObjectId&) const = default;
  explicit operator bool() const { return index != 0; }
};

/// Base of anything a Ref can point at; registers itself in the handle table for its lifetime.
class Object {
 public:
  Object();
  /// A copy is a new object with its own id.
  Object(const Object&);
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  /// This object's handle id.
  ObjectId id() const { return id_; }
  /// The live object with this id, or null once it is gone.
  static Object* Find(ObjectId id);

 private:
  ObjectId id_;
};

}  // namespace tempest::engine
