#pragma once
// ParticleSystem: an emitter of short-lived sprites (sparks, blasts, dust) simulated each frame
// on scaled or real time and drawn as one sorted renderer (layer "Effect" by default).
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/content/enum_names.h"
#include "engine/core/random.h"
#include "engine/render/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace tempest::engine {

/// A value picked uniformly between min and max for each particle (equal for a constant).
struct FloatRange {
  float min = 0.0f, max = 0.0f;
  constexpr FloatRange() = default;
  constexpr FloatRange(float v) : min(v), max(v) {}  // NOLINT: a constant reads as a range
  constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
  template <class Visitor>
  void VisitFields(Visitor& v) {
    v.Field("min", min);
    v.Field("max", max);
  }
};

enum class ParticleSimulationSpace {
  Local,  // particles move with the emitter's object
  World,  // particles stay where they were born
};
inline EnumNameTable EnumNames(ParticleSimulationSpace) {
  static constexpr EnumName k[] = {{"Local", 0}, {"World", 1}};
  return k;
}

class ParticleSystem : public ComponentOf<ParticleSystem, Renderer> {
 public:
  static constexpr const char* kTypeName = "ParticleSystem";

  /// A number of particles emitted at once when the emitter's clock passes `time`.
  struct Burst {
    float time = 0.0f;
    int count = 0;
    template <class Visitor>
    void VisitFields(Visitor& v) {
      v.Field("time", time);
      v.Field("count", count);
    }
  };

  ParticleSystem();

  // Main settings.
  /// Seconds of one emission cycle; a looping system starts again after it.
  float duration = 1.0f;
  bool loop = false;
  bool playOnAwake = true;
  /// Seconds a particle lives (what effect helpers wait before removing the object).
  float startLifetime = 1.0f;
  /// Initial speed in units per second along the emission direction.
  FloatRange startSpeed{1.0f};
  /// Initial size in world units (the sprite's longer side scaled to it).
  FloatRange startSize{0.3f};
  /// Initial rotation in degrees.
  FloatRange startRotation{0.0f};
  Color startColor = Color::white();
  /// Multiplier of world gravity (−9.81 m/s² on y) applied to the particles.
  float gravityModifier = 0.0f;
  /// Simulate on real time, so the emitter keeps going while the game's time scale is 0.
  bool useUnscaledTime = false;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  int maxParticles = 256;

  // Emission.
  /// Particles per second while the cycle runs.
  float rateOverTime = 10.0f;
  std::vector<Burst> bursts;

  // Shape: particles start inside a circle and fly within a cone.
  /// Radius of the circle particles start in.
  float shapeRadius = 0.0f;
  /// Direction of emission in the object's space (up by default).
  glm::vec2 direction{0.0f, 1.0f};
  /// Full angle of the cone around `direction` in degrees (360 emits all around).
  float spreadAngle = 30.0f;

  // Over lifetime (linear from birth to death).
  /// Size multiplier at birth and at death.
  float sizeOverLifetimeStart = 1.0f;
  float sizeOverLifetimeEnd = 1.0f;
  /// Colour multiplier at birth and at death (fade out with an end alpha of 0).
  Color colorOverLifetimeStart = Color::white();
  Color colorOverLifetimeEnd = Color::white();

  /// The particle image; null takes the library's soft glow dot on wake (a white square
  /// without a library).
  const Sprite* sprite = nullptr;
  /// Seed of the emitter's own random source; 0 takes the next seed of the run, so the same run
  /// always makes the same particles without disturbing the game's random draws.
  std::uint64_t randomSeed = 0;

  /// Starts (or resumes after Pause) emitting and moving.
  void Play();
  /// Freezes the particles where they are; Play resumes.
  void Pause();
  /// Stops emitting; with clear, also removes the living particles.
  void Stop(bool clear = false);
  /// Removes every living particle.
  void Clear();
  /// Emits `count` particles now, whatever the state.
  void Emit(int count);
  /// Runs the emitter for `seconds` (scaled or real as the emitter says), as a frame would.
  void Simulate(float seconds);

  /// True from Play until Stop, or until a finished (non-looping) cycle's last particle dies.
  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return state_ == State::Stopped; }
  /// True while the emitter still makes new particles.
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  /// Seconds into the current cycle.
  float time() const { return cycleTime_; }

  Bounds bounds() const override;

  void VisitFields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;

 protected:
  void Submit(RenderQueue& queue, const Camera& camera) override;

 private:
  friend class RendererSystem;
  enum class State { Stopped, Playing, Paused };
  struct Particle {
    glm::vec2 position;  // in the simulation space
    glm::vec2 velocity;
    float age, lifetime, size, rotation;
  };
  /// Advances by the frame's time on the emitter's clock (called by the renderer system).
  void Advance();
  void Step(float dt);
  void Spawn();
  void EnsureSeeded();

  State state_ = State::Stopped;
  bool emitting_ = false;
  bool seeded_ = false;
  float cycleTime_ = 0.0f;
  float emitDebt_ = 0.0f;    // fractional particles owed by the rate
  std::size_t nextBurst_ = 0;
  Random random_;
  std::vector<Particle> particles_;
  // The sprite name content gave, looked up again on wake (see SpriteRenderer::pendingSprite_).
  std::string contentSprite_;
};

}  // namespace tempest::engine
