#include "engine/core/object.h"

namespace tempest::engine {
namespace {

// Slot 0 stays empty so a zero id always reads as none.
struct HandleTable {
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };
  std::vector<Slot> slots{Slot{}};
  std::vector<std::uint32_t> freeSlots;

  ObjectId Add(Object* o) {
    std::uint32_t index;
    if (!freeSlots.empty()) {
      index = freeSlots.back();
      freeSlots.pop_back();
    } else {
      index = static_cast<std::uint32_t>(slots.size());
      slots.emplace_back();
    }
    slots[index].object = o;
    return ObjectId{index, slots[index].generation};
  }

  void Remove(ObjectId id) {
    Slot& s = slots[id.index];
    s.object = nullptr;
    ++s.generation;
    freeSlots.push_back(id.index);
  }
};

HandleTable& Table() {
  // Never destroyed: objects held by other statics (the shared asset cache's templates) end
  // after this file's statics would, and must still find their slots.
  static HandleTable* table = new HandleTable;
  return *table;
}

}  // namespace

Object::Object() : id_(Table().Add(this)) {}
Object::Object(const Object&) : id_(Table().Add(this)) {}
Object::~Object() { Table().Remove(id_); }

Object* Object::Find(ObjectId id) {
  const HandleTable& t = Table();
  if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
  const auto& s = t.slots[id.index];
  return s.generation == id.generation ? s.object : nullptr;
}

}  // namespace tempest::engine
