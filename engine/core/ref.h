#pragma once
// Ref<T>: a non-owning link to an object or component that reads as none once it is destroyed.
#include <map>
#include <vector>

#include "engine/core/object.h"

namespace tempest::engine {

/// While a template is copied, Refs copied with it record themselves here so they can be
/// pointed at the copies of their targets once the whole tree exists.
class RefRemap {
 public:
  /// Records that the copy of `from` is `to`.
  void Map(ObjectId from, ObjectId to) { map_[{from.index, from.generation}] = to; }
  /// Points every Ref copied during this remap at the copy of its target, when there is one.
  void Apply();
  /// The remap in progress on this thread, if any.
  static RefRemap* Current();

  class Scope {
   public:
    explicit Scope(RefRemap& r);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    RefRemap* previous_;
  };

  void Track(ObjectId* id) { copied_.push_back(id); }

 private:
  std::map<std::pair<std::uint32_t, std::uint32_t>, ObjectId> map_;
  std::vector<ObjectId*> copied_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : id_(target ? target->id() : ObjectId{}) {}  // NOLINT: implicit by design
  Ref(const Ref& o) : id_(o.id_) { Track(); }
  Ref& operator=(const Ref& o) {
    id_ = o.id_;
    return *this;
  }
  template <class U>
  Ref(const Ref<U>& o) : id_(o.id()) {}  // NOLINT

  /// The target, or null once it is destroyed.
  T* get() const { return static_cast<T*>(Object::Find(id_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  ObjectId id() const { return id_; }

 private:
  void Track() {
    if (RefRemap* r = RefRemap::Current()) r->Track(&id_);
  }
  ObjectId id_;
};

}  // namespace tempest::engine
