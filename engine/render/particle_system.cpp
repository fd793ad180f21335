/*
 * Simulates and draws one emitter's particles. Advance picks scaled or real time and hands it to
 * Step, which moves and ages the living particles, drops the dead, then runs the emission clock
 * and calls Emit for the births owed by rate and bursts. Submit turns the surviving list into
 * quads for a camera. Pausing stops time altogether, while emitting_ only decides whether Step
 * makes new particles, so a stopped emitter still lets its living ones play out. Random draws
 * share one source, so EnsureSeeded must run before the first Spawn.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/content/field_visitor.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/render_queue.h"
#include "engine/render/renderer_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_library.h"

namespace tempest::engine {
namespace {
constexpr float kGravity = -9.81f;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// An equal pair returns without drawing a number, so turning a constant into a range shifts the
// random sequence for everything drawn after it.
float Pick(Random& random, const FloatRange& range) {
  return range.min == range.max ? range.min : random.Range(range.min, range.max);
}
}  // namespace

ParticleSystem::ParticleSystem() {
  // Where no such layer is defined, the renderer keeps the "Default" layer its base constructor
  // chose.
  if (SortingLayers::Has("Effect")) SetSortingLayerName("Effect");
}

void ParticleSystem::VisitFields(FieldVisitor& v) {
  Renderer::VisitFields(v);
  v.Field("duration", duration);
  v.Field("loop", loop);
  v.Field("playOnAwake", playOnAwake);
  v.Field("startLifetime", startLifetime);
  v.Field("startSpeed", startSpeed);
  v.Field("startSize", startSize);
  v.Field("startRotation", startRotation);
  v.Field("startColor", startColor);
  v.Field("gravityModifier", gravityModifier);
  v.Field("useUnscaledTime", useUnscaledTime);
  v.Field("simulationSpace", simulationSpace);
  v.Field("maxParticles", maxParticles);
  v.Field("rateOverTime", rateOverTime);
  v.Field("bursts", bursts);
  v.Field("shapeRadius", shapeRadius);
  v.Field("direction", direction);
  v.Field("spreadAngle", spreadAngle);
  v.Field("sizeOverLifetimeStart", sizeOverLifetimeStart);
  v.Field("sizeOverLifetimeEnd", sizeOverLifetimeEnd);
  v.Field("colorOverLifetimeStart", colorOverLifetimeStart);
  v.Field("colorOverLifetimeEnd", colorOverLifetimeEnd);
  // Until it wakes the name is the truth, as for a sprite renderer (SpriteRenderer::VisitFields).
  SpriteRef ref{!contentSprite_.empty() ? contentSprite_ : sprite ? sprite->name : std::string()};
  v.Field("sprite", ref);
  if (v.Reads()) {
    SpriteLibrary* library = SpriteLibrary::Current();
    sprite = ref.empty() || !library ? nullptr : library->Get(ref.name);
    // A name the library cannot find is dropped here, which leaves Awake to choose the glow dot;
    // with no library yet, the name is kept for Awake to look up.
    contentSprite_ = sprite || !library ? ref.name : std::string();
  }
  auto seed = static_cast<std::int32_t>(randomSeed);
  v.Field("randomSeed", seed);
  randomSeed = static_cast<std::uint32_t>(seed);
}

void ParticleSystem::Awake() {
  SpriteLibrary* library = SpriteLibrary::Current();
  if (!contentSprite_.empty()) {
    sprite = library ? library->Get(contentSprite_) : nullptr;
    contentSprite_.clear();
  }
  if (!sprite && library) sprite = library->GlowDot();
  // Room for every particle at once from the start: emitting never grows the buffer mid-fight.
  particles_.reserve(static_cast<std::size_t>(std::max(maxParticles, 0)));
  if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  EnsureSeeded();
}

void ParticleSystem::EnsureSeeded() {
  // Seeding happens once, so a change to randomSeed after that has no effect.
  if (seeded_) return;
  seeded_ = true;
  std::uint64_t seed = randomSeed;
  if (seed == 0) {
    // The run's own sequence of emitter seeds: particles never draw from the game's random.
    RendererSystem* system = world() ? world()->GetSystem<RendererSystem>() : nullptr;
    static std::uint64_t fallback = 0;
    seed = system ? system->NextParticleSeed() : ++fallback * 0x9E3779B97F4A7C15ull;
  }
  random_.Seed(seed);
}

// Resuming from a pause keeps the cycle clock, the owed fraction and the next burst. Only a start
// from Stopped resets them, and even then particles still alive from an earlier run stay in the
// list.
void ParticleSystem::Play() {
  if (state_ == State::Paused) {
    state_ = State::Playing;
    return;
  }
  if (state_ == State::Playing) return;
  state_ = State::Playing;
  emitting_ = true;
  cycleTime_ = 0.0f;
  emitDebt_ = 0.0f;
  nextBurst_ = 0;
}

void ParticleSystem::Pause() {
  // A stopped emitter cannot be paused, so its leftover particles keep moving.
  if (state_ == State::Playing) state_ = State::Paused;
}

void ParticleSystem::Stop(bool clear) {
  state_ = State::Stopped;
  emitting_ = false;
  if (clear) Clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
  EnsureSeeded();
  // Room for the most that can live at once, so steady emission never grows the list.
  if (particles_.capacity() < static_cast<std::size_t>(maxParticles))
    particles_.reserve(static_cast<std::size_t>(maxParticles));
  // Births over the limit are dropped, not postponed: with maxParticles 256 and 250 alive,
  // Emit(10) makes 6.
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) Spawn();
}

void ParticleSystem::Spawn() {
  Particle p{};
  const float angle = random_.Value() * 2.0f * 3.14159265f;
  // The square root spreads births evenly over the circle's area: a draw of 0.25 gives half the
  // radius, and that inner circle holds a quarter of the area. Without it they would crowd the
  // centre.
  const float radius = shapeRadius * std::sqrt(random_.Value());
  glm::vec2 local{std::cos(angle) * radius, std::sin(angle) * radius};
  // Half the spread falls to each side: 30 degrees turns the direction by at most 15 either way.
  const float turn = (random_.Value() - 0.5f) * spreadAngle * kDegToRad;
  // Normalizing a zero vector would give NaN, so a zero direction means up.
  const glm::vec2 dir = glm::length(direction) > 0.0f ? glm::normalize(direction) : glm::vec2(0, 1);
  glm::vec2 velocity{dir.x * std::cos(turn) - dir.y * std::sin(turn),
                     dir.x * std::sin(turn) + dir.y * std::cos(turn)};
  velocity *= Pick(random_, startSpeed);
  // World particles take the emitter's place and heading once, at birth; local ones stay in object
  // space and are transformed when measured or drawn.
  if (simulationSpace == ParticleSimulationSpace::World) {
    const Transform& t = transform();
    local = glm::vec2(t.TransformPoint(glm::vec3(local, 0.0f)));
    velocity = glm::vec2(t.TransformDirection(glm::vec3(velocity, 0.0f)));
  }
  p.position = local;
  p.velocity = velocity;
  p.age = 0.0f;
  // The floor keeps the division of age by lifetime in Submit finite.
  p.lifetime = std::max(startLifetime, 1e-4f);
  p.size = Pick(random_, startSize);
  p.rotation = Pick(random_, startRotation);
  particles_.push_back(p);
}

void ParticleSystem::Advance() {
  if (state_ == State::Paused) return;
  const GameTime& t = world()->time();
  Step(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

void ParticleSystem::Simulate(float seconds) {
  if (state_ != State::Paused) Step(seconds);
}

void ParticleSystem::Step(float dt) {
  // Written as a negated comparison so that NaN is turned away along with zero and negative steps.
  if (!(dt > 0.0f)) return;  // a frozen clock freezes the emitter: no ageing, no births
  EnsureSeeded();
  const float fall = kGravity * gravityModifier * dt;
  // Living particles move before any births, so a new particle is not aged or moved in the step
  // that creates it.
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y += fall;
    p.position += p.velocity * dt;
  }
  // The dead go before emission so that their places under maxParticles are free for this step's
  // births.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  float left = dt;
  while (emitting_ && left > 0.0f) {
    // A step never runs past the end of the cycle. With duration 1, cycleTime_ 0.9 and dt 0.25 on
    // a looping emitter, the first pass takes 0.1 and the second spends the other 0.15 in the new
    // cycle.
    const float step = std::min(left, std::max(duration - cycleTime_, 0.0f));
    cycleTime_ += step;
    left -= step;
    emitDebt_ += rateOverTime * step;
    // Whole particles are emitted and the fraction is carried over: a rate of 10 with steps of
    // 0.0625 owes 0.625, then 1.25, which emits one and keeps 0.25.
    const int owed = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(owed);
    Emit(owed);
    // The walk stops at the first burst not yet due, so bursts must be listed in ascending time;
    // an early one placed behind a later one waits for it.
    for (; nextBurst_ < bursts.size() && bursts[nextBurst_].time <= cycleTime_; ++nextBurst_)
      Emit(bursts[nextBurst_].count);
    if (cycleTime_ < duration) break;
    // A duration of zero or less ends after one pass even when looping, since it would use up no
    // time and the loop would never finish. Bursts at time 0 have fired by then.
    if (!loop || duration <= 0.0f) {
      emitting_ = false;
    } else {
      cycleTime_ = 0.0f;
      nextBurst_ = 0;
    }
  }
  if (state_ == State::Playing && !emitting_ && particles_.empty()) state_ = State::Stopped;
}

Bounds ParticleSystem::bounds() const {
  const glm::vec3 origin = transform().position();
  if (particles_.empty()) return {origin, glm::vec3(0.0f)};
  const bool local = simulationSpace == ParticleSimulationSpace::Local;
  const glm::mat4 m = local ? transform().localToWorldMatrix() : glm::mat4(1.0f);
  float biggest = 0.0f;
  glm::vec3 lo(1e30f), hi(-1e30f);
  for (const Particle& p : particles_) {
    const glm::vec3 w = glm::vec3(m * glm::vec4(p.position, local ? 0.0f : origin.z, 1.0f));
    lo = glm::min(lo, w);
    hi = glm::max(hi, w);
    biggest = std::max(biggest, p.size);
  }
  // Positions are particle centres, so the box grows by half the largest size at the larger
  // lifetime multiplier.
  const float grow = 0.5f * biggest * std::max(sizeOverLifetimeStart, sizeOverLifetimeEnd);
  return Bounds::MinMax(lo - glm::vec3(grow, grow, 0.0f), hi + glm::vec3(grow, grow, 0.0f));
}

void ParticleSystem::Submit(RenderQueue& queue, const Camera&) {
  if (particles_.empty()) return;
  const Material& m = sharedMaterial();
  const BlendMode blend =
      m.shader()->kind() == ShaderKind::Additive ? BlendMode::Additive : BlendMode::Alpha;
  const Color tint = startColor * m.color();
  TextureId texture = kWhiteTexture;
  glm::vec2 uv0{0.0f}, uv1{1.0f}, shape{1.0f};
  if (sprite) {
    texture = AtlasTexture(sprite->page);
    uv0 = {sprite->u0, sprite->v0};
    uv1 = {sprite->u1, sprite->v1};
    // Dividing by the longer side keeps the sprite's proportions: 64 by 32 pixels gives a shape of
    // 1 by 0.5.
    const float longer = static_cast<float>(std::max(sprite->pw, sprite->ph));
    shape = {sprite->pw / longer, sprite->ph / longer};
  }
  // These run bottom left, bottom right, top right, top left on screen; offsets below must keep
  // the same order or the image is flipped or twisted.
  const glm::vec2 uvs[4] = {{uv0.x, uv1.y}, {uv1.x, uv1.y}, {uv1.x, uv0.y}, {uv0.x, uv0.y}};
  const bool local = simulationSpace == ParticleSimulationSpace::Local;
  const glm::mat4 mat = local ? transform().localToWorldMatrix() : glm::mat4(1.0f);
  const float z = transform().position().z;
  for (const Particle& p : particles_) {
    const float t = p.age / p.lifetime;
    // With a birth size of 2 and multipliers from 1 to 0, a particle a quarter through its life is
    // 1.5 units. The object's scale affects local positions but not this size.
    const float size = p.size * (sizeOverLifetimeStart + (sizeOverLifetimeEnd - sizeOverLifetimeStart) * t);
    const Color c = tint * Color::Lerp(colorOverLifetimeStart, colorOverLifetimeEnd, t);
    const glm::vec3 w = glm::vec3(mat * glm::vec4(p.position, local ? 0.0f : z, 1.0f));
    const glm::vec2 center = queue.ToOutput(w);
    const glm::vec2 half = shape * (0.5f * size * queue.pixelsPerUnit());
    // Output pixels run y down, so a counter-clockwise turn in the world is clockwise here.
    const float a = -p.rotation * kDegToRad, ca = std::cos(a), sa = std::sin(a);
    const glm::vec2 offsets[4] = {{-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}, {-half.x, -half.y}};
    glm::vec2 corners[4];
    for (int i = 0; i < 4; ++i)
      corners[i] = center + glm::vec2(offsets[i].x * ca - offsets[i].y * sa, offsets[i].x * sa + offsets[i].y * ca);
    // Pass, texture and blend are the same for the whole loop, which lets the queue join all these
    // quads into one item.
    queue.AddQuad(*this, 0, texture, blend, corners, uvs, c);
  }
}

}  // namespace tempest::engine
