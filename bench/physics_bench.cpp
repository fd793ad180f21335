// BM_PhysicsStep: one fixed physics step of a fight: two fighter bodies standing on the ground
// and 100 trigger skill objects without bodies flying through them (moved by their transforms).
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace {

using namespace tempest::engine;

// Counts trigger contacts, so the callbacks are real work, as a skill object's are.
class HitCounter : public ComponentOf<HitCounter> {
 public:
  static constexpr const char* kTypeName = "HitCounter";
  int enters = 0;
  int exits = 0;
  void OnTriggerEnter2D(Collider2D&) override { ++enters; }
  void OnTriggerExit2D(Collider2D&) override { ++exits; }
};

// Builds a body that rests on the ground from the start: a box two units high centred at 1.5 has
// its bottom at 0.5, the top of the one-unit-high ground box at the origin. Frozen rotation keeps
// it upright.
GameObject* Fighter(World& world, const char* name, float x, const char* layer) {
  GameObject* f = world.CreateObject(name);
  f->transform().SetPosition({x, 1.5f, 0});
  f->SetLayer(LayerMask::NameToLayer(layer));
  f->AddComponent<Rigidbody2D>()->SetFreezeRotation(true);
  f->AddComponent<BoxCollider2D>(glm::vec2(1.0f, 2.0f));
  f->AddComponent<HitCounter>();
  return f;
}

void BM_PhysicsStep(benchmark::State& state) {
  LogRing::SetEcho(false);
  World world;
  PhysicsWorld& physics = world.AddSystem<PhysicsWorld>(PhysicsSettings::Defaults());
  GameObject* ground = world.CreateObject("ground");
  ground->SetTag("Ground");
  ground->SetLayer(LayerMask::NameToLayer("Ground"));
  ground->AddComponent<BoxCollider2D>(glm::vec2(40.0f, 1.0f));
  GameObject* player = Fighter(world, "player", -2.0f, "Player");
  GameObject* enemy = Fighter(world, "enemy", 2.0f, "Enemy");

  constexpr int kSkills = 100;
  constexpr float kSpan = 24.0f;  // skills fly from -12 to 12 and wrap
  std::vector<Transform*> skills;
  std::vector<float> speeds;
  for (int i = 0; i < kSkills; ++i) {
    GameObject* s = world.CreateObject("skill");
    s->SetLayer(LayerMask::NameToLayer("Skill"));
    // Spreads the skills evenly, 0.24 apart, from -12 to 11.76, so they reach the fighters at
    // different steps instead of all at once.
    const float x = -12.0f + kSpan * static_cast<float>(i) / kSkills;
    const float y = 0.8f + 0.4f * static_cast<float>(i % 6);  // six lanes across the fighters
    s->transform().SetPosition({x, y, 0});
    s->AddComponent<BoxCollider2D>(glm::vec2(0.5f, 0.3f), glm::vec2(0.0f), true);
    s->AddComponent<HitCounter>();
    skills.push_back(&s->transform());
    // Even skills fly right and odd ones left, at 6 to 10 units a second. Six lanes keep the
    // parity of i, so each lane flows one way while faster skills overtake slower ones. Skill 7
    // flies in the lane at 1.2 with speed -8.
    speeds.push_back((i % 2 == 0 ? 1.0f : -1.0f) * (6.0f + static_cast<float>(i % 5)));
  }
  constexpr float dt = 1.0f / 60.0f;
  auto step = [&] {
    for (std::size_t i = 0; i < skills.size(); ++i) {
      glm::vec3 p = skills[i]->position();
      p.x += speeds[i] * dt;
      // Shifting by the whole span keeps the overshoot: 12.1 becomes -11.9. One shift is enough,
      // as the fastest skill moves about 0.17 a step.
      if (p.x > 12.0f) p.x -= kSpan;
      if (p.x < -12.0f) p.x += kSpan;
      skills[i]->SetPosition(p);
    }
    // Steps physics alone, not the whole world, after the transforms have moved, so contacts are
    // found at the new positions.
    physics.PhysicsStep(dt);
  };
  // Even the slowest skill covers 60 units here, two and a half laps, so each has passed both
  // fighters before counting starts.
  for (int i = 0; i < 600; ++i) step();  // ten seconds: every pool has grown to its size
  const auto allocsBefore = tempest::bench::AllocationCount();
  std::int64_t steps = 0;
  for (auto _ : state) {
    step();
    ++steps;
  }
  const auto allocs = tempest::bench::AllocationCount() - allocsBefore;
  state.counters["allocs_per_step"] = static_cast<double>(allocs) / static_cast<double>(steps);
  // The hit counters have run since the first warm-up step, so those 600 steps belong in the
  // divisor, unlike in the allocation figure. Only the fighters' enters are summed, not the
  // skills' own.
  state.counters["fighter_hits_per_step"] = static_cast<double>(player->GetComponent<HitCounter>()->enters +
                                                        enemy->GetComponent<HitCounter>()->enters) /
                                    static_cast<double>(steps + 600);
  LogRing::SetEcho(true);
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
