#include "engine/replay/world_hash.h"

#include <bit>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody_2d.h"

namespace tempest::engine {
namespace {

struct Registry {
  std::vector<std::pair<std::string, WorldHashRegistry::ComponentHash>> components;
  std::vector<std::pair<std::string, WorldHashRegistry::WorldPart>> parts;
};

Registry& TheRegistry() {
  static Registry r;
  return r;
}

template <class Fn>
void Put(std::vector<std::pair<std::string, Fn>>& list, std::string name, Fn fn) {
  for (auto& [n, f] : list)
    if (n == name) {
      f = std::move(fn);
      return;
    }
  list.emplace_back(std::move(name), std::move(fn));
}

void HashEngineComponent(const Component& c, WorldHasher& h) {
  if (const auto* body = dynamic_cast<const Rigidbody2D*>(&c)) {
    h.U8(static_cast<std::uint8_t>(body->bodyType()));
    h.Vec2(body->velocity());
    h.F32(body->angularVelocity());
    h.F32(body->gravityScale());
  } else if (const auto* animator = dynamic_cast<const Animator*>(&c)) {
    h.Str(animator->GetCurrentStateName());
    h.F32(animator->normalizedTime());
    h.F32(animator->speed);
  }
}

void HashObject(const GameObject& o, WorldHasher& h) {
  h.Str(o.name());
  h.Str(o.tag());
  h.I32(o.layer());
  h.Bool(o.activeSelf());
  h.Bool(o.activeInHierarchy());
  h.Bool(o.isBeingDestroyed());
  const Transform& t = o.transform();
  h.Vec3(t.localPosition());
  h.Quat(t.localRotation());
  h.Vec3(t.localScale());
  h.U64(o.components().size());
  for (const auto& c : o.components()) {
    h.Str(c->TypeName());
    h.Bool(c->enabled());
    HashEngineComponent(*c, h);
    WorldHashRegistry::HashComponent(*c, h);
  }
  h.I32(o.childCount());
  for (int i = 0; i < o.childCount(); ++i) HashObject(*o.GetChild(i), h);
}

}  // namespace

void WorldHasher::Bytes(const void* data, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    h_ ^= p[i];
    h_ *= kPrime;
  }
}

void WorldHasher::U64(std::uint64_t v) {
  unsigned char b[8];
  for (int i = 0; i < 8; ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));  // little-endian everywhere
  Bytes(b, 8);
}

void WorldHasher::F32(float v) {
  if (v == 0.0f) v = 0.0f;
  U64(std::bit_cast<std::uint32_t>(v));
}

void WorldHasher::F64(double v) {
  if (v == 0.0) v = 0.0;
  U64(std::bit_cast<std::uint64_t>(v));
}

void WorldHasher::Str(std::string_view s) {
  U64(s.size());
  Bytes(s.data(), s.size());
}

std::uint64_t WorldHash(World& world) {
  WorldHasher h;
  const GameTime& t = world.time();
  h.I64(t.frameCount);
  h.F32(t.timeScale);
  h.F64(t.time);
  h.F64(t.fixedTime);
  h.F64(t.fixedAccumulator);
  h.U64(world.random().state());
  const auto& scenes = world.scenes().scenes();
  h.U64(scenes.size());
  for (const auto& scene : scenes) {
    h.Str(scene->name());
    h.Bool(scene.get() == world.scenes().activeScene());
    h.I32(scene->rootCount());
    for (const auto& root : scene->roots()) HashObject(*root, h);
  }
  WorldHashRegistry::HashWorldParts(world, h);
  return h.value();
}

std::string HashText(std::uint64_t hash) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string s(16, '0');
  for (int i = 15; i >= 0; --i, hash >>= 4) s[static_cast<std::size_t>(i)] = kDigits[hash & 15];
  return s;
}

void WorldHashRegistry::AddComponentHash(std::string name, ComponentHash hash) {
  Put(TheRegistry().components, std::move(name), std::move(hash));
}

void WorldHashRegistry::AddWorldPart(std::string name, WorldPart part) {
  Put(TheRegistry().parts, std::move(name), std::move(part));
}

void WorldHashRegistry::Clear() {
  TheRegistry().components.clear();
  TheRegistry().parts.clear();
}

void WorldHashRegistry::HashComponent(const Component& c, WorldHasher& h) {
  for (const auto& [name, fn] : TheRegistry().components) fn(c, h);
}

void WorldHashRegistry::HashWorldParts(World& world, WorldHasher& h) {
  for (const auto& [name, fn] : TheRegistry().parts) {
    h.Str(name);
    fn(world, h);
  }
}

}  // namespace tempest::engine
