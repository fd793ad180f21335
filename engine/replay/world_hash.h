#pragma once
// WorldHash: one 64-bit number for the state of a running world, so two runs (in one process,
// two processes, a window and headless, an optimised and a sanitizer build) can be compared
// tick for tick. Objects are visited in a stable order (scenes in load order, roots and
// children in their own order, components in attach order), never by address.
//
// The engine hashes the clocks, the random source, the number of live routines and every live
// object's name, flags and transform, every component's declared fields (with the data assets
// they link to, one level deep), rigid bodies' velocities and animators' states. Drawing stays
// out (renderers' settings, objects that only carry pictures): a headless run has no art. The game adds
// the state it keeps outside declared fields (fighters, AI, the match) through
// WorldHashRegistry.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tempest::engine {

class Component;
class World;

/// FNV-1a, 64-bit, over values fed in a fixed layout; floats by their bits.
class WorldHasher {
 public:
  static constexpr std::uint64_t kOffset = 0xcbf29ce484222325ull;
  static constexpr std::uint64_t kPrime = 0x100000001b3ull;

  /// Feeds raw bytes.
  void Bytes(const void* data, std::size_t size);
  void Bool(bool v) { U8(v ? 1 : 0); }
  void U8(std::uint8_t v) { Bytes(&v, 1); }
  void I32(std::int32_t v) { U64(static_cast<std::uint64_t>(static_cast<std::int64_t>(v))); }
  void I64(std::int64_t v) { U64(static_cast<std::uint64_t>(v)); }
  void U64(std::uint64_t v);
  /// By its bits, with -0 folded into 0 (the two compare equal and a hash must agree).
  void F32(float v);
  void F64(double v);
  /// Length first, so ("ab","c") and ("a","bc") differ.
  void Str(std::string_view s);
  void Vec2(glm::vec2 v) {
    F32(v.x);
    F32(v.y);
  }
  void Vec3(glm::vec3 v) {
    Vec2({v.x, v.y});
    F32(v.z);
  }
  void Quat(glm::quat q) {
    Vec2({q.w, q.x});
    Vec2({q.y, q.z});
  }

  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = kOffset;
};

/// The hash of everything in `world` that decides what happens next.
std::uint64_t WorldHash(World& world);

/// The hash as 16 lower-case hex digits (how tools print it).
std::string HashText(std::uint64_t hash);

/// Where the game adds its own state to the world hash. Registration is by name: registering
/// a name again replaces the earlier entry, so a game can register on every start-up.
class WorldHashRegistry {
 public:
  /// Called for every live component, after the engine's own fields of it.
  using ComponentHash = std::function<void(const Component&, WorldHasher&)>;
  /// Called once per hash after the objects (state outside objects: the match state).
  using WorldPart = std::function<void(World&, WorldHasher&)>;

  static void AddComponentHash(std::string name, ComponentHash hash);
  static void AddWorldPart(std::string name, WorldPart part);
  /// Adds a hash for every component of type T (and types derived from it).
  template <class T>
  static void Add(std::string name, std::function<void(const T&, WorldHasher&)> hash) {
    AddComponentHash(std::move(name), [hash = std::move(hash)](const Component& c, WorldHasher& h) {
      if (const T* t = dynamic_cast<const T*>(&c)) hash(*t, h);
    });
  }
  /// Drops every registered entry (tests).
  static void Clear();

  static void HashComponent(const Component& c, WorldHasher& h);
  static void HashWorldParts(World& world, WorldHasher& h);
};

}  // namespace tempest::engine
