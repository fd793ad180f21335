#include "engine/replay/world_hash.h"

#include <bit>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/content/field_visitor.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/renderer.h"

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

// Hashes every field a component declares (the same declaration content loads), so game state
// that lives in declared fields needs no hook of its own. Links hash by what they point at,
// never by handle or address: two runs in one process number their objects differently. A
// data asset a component links to is hashed one level deep, which covers the shared values
// (health, stamina) fighters write into.
class FieldHasher final : public FieldVisitor {
 public:
  FieldHasher(WorldHasher& h, int assetDepth) : h_(h), assetDepth_(assetDepth) {}

  void VisitBool(const char*, bool& v) override { h_.Bool(v); }
  void VisitInt(const char*, std::int32_t& v) override { h_.I32(v); }
  void VisitFloat(const char*, float& v) override { h_.F32(v); }
  void VisitDouble(const char*, double& v) override { h_.F64(v); }
  void VisitString(const char*, std::string& v) override { h_.Str(v); }
  void VisitVec2(const char*, glm::vec2& v) override { h_.Vec2(v); }
  void VisitVec3(const char*, glm::vec3& v) override { h_.Vec3(v); }
  void VisitColor(const char*, float& r, float& g, float& b, float& a) override {
    h_.Vec2({r, g});
    h_.Vec2({b, a});
  }
  void VisitEnum(const char*, std::int64_t& v, EnumNameTable) override { h_.I64(v); }
  void VisitNamedRef(const char*, std::string& v, NamedRefKind) override { h_.Str(v); }
  void VisitAssetRef(const char*, AssetRefBase& ref) override {
    h_.Str(ref.path());
    if (assetDepth_ <= 0) return;
    if (auto* data = dynamic_cast<DataAsset*>(ref.asset())) {
      FieldHasher inner(h_, assetDepth_ - 1);
      data->VisitFields(inner);
    }
  }
  void VisitObjectRef(const char*, void* ref, const ObjectRefOps& ops) override {
    const GameObject* o = ops.objectOf(ref);
    h_.Bool(o != nullptr);
    if (o) h_.Str(o->name());
  }
  bool BeginRecord(const char*) override { return true; }
  bool BeginList(const char*, std::size_t& size, bool) override {
    h_.U64(size);
    return true;
  }

 private:
  WorldHasher& h_;
  int assetDepth_;
};

// What is drawn is not the world's state: a headless run has no pictures, so a renderer's
// settings (sprite, tint, sorting) and the objects that exist only to carry pictures (a stage's
// backdrop strips, built where there is art) stay out of the hash.
bool Draws(const Component& c) { return dynamic_cast<const Renderer*>(&c) != nullptr; }

bool OnlyDraws(const GameObject& o) {
  for (const auto& c : o.components())
    if (!Draws(*c)) return false;
  for (int i = 0; i < o.childCount(); ++i)
    if (!OnlyDraws(*o.GetChild(i))) return false;
  return true;
}

bool CarriesPicturesOnly(const GameObject& o) {
  return (!o.components().empty() || o.childCount() > 0) && OnlyDraws(o);
}

void HashEngineComponent(const Component& c, WorldHasher& h) {
  if (Draws(c)) return;
  // VisitFields is not const, but a visitor that does not read leaves every field as it is.
  FieldHasher fields(h, 1);
  const_cast<Component&>(c).VisitFields(fields);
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
  for (int i = 0; i < o.childCount(); ++i)
    if (!CarriesPicturesOnly(*o.GetChild(i))) HashObject(*o.GetChild(i), h);
  h.U8(0xff);  // ends the children, so a child's fields never read as its parent's next sibling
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
  h.I32(world.routines().count());
  const auto& scenes = world.scenes().scenes();
  h.U64(scenes.size());
  for (const auto& scene : scenes) {
    h.Str(scene->name());
    h.Bool(scene.get() == world.scenes().activeScene());
    for (const auto& root : scene->roots())
      if (!CarriesPicturesOnly(*root)) HashObject(*root, h);
    h.U8(0xff);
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
