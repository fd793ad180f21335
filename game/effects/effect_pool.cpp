/*
 * Serves effect requests from a list of copies made from templates. Summon first asks Reusable for
 * a copy to start over and calls Make only when there is none; Reserve calls Make ahead of time
 * and leaves the copies hidden. A copy comes back to the pool simply by being hidden, through
 * RemoveEffect or ReleaseAfter, so an inactive object is the sign that it is free. A running
 * request count orders the showings by age.
 */
#include "game/effects/effect_pool.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"

namespace tempest::game {
namespace {

// Every particle system of the copy empties and, when it plays on waking, plays from its start.
void Replay(engine::GameObject& object) {
  for (const auto& c : object.components())
    if (auto* ps = dynamic_cast<engine::ParticleSystem*>(c.get())) {
      ps->Stop(true);
      if (ps->playOnAwake) ps->Play();
    }
  for (int i = 0; i < object.childCount(); ++i) Replay(*object.GetChild(i));
}

void WearLook(const engine::GameObject& object, const std::string& look) {
  std::vector<engine::Animator*> animators;
  object.GetComponentsInChildren(animators, true);
  for (engine::Animator* a : animators) a->look = look;
}

}  // namespace

std::string LookOf(const engine::GameObject& object) {
  const auto* animator = object.GetComponent<engine::Animator>();
  return animator ? animator->look : std::string();
}

void PooledEffect::ReleaseAfter(float seconds) {
  // A zero or negative time hides the copy at once, without a routine.
  if (seconds > 0.0f)
    StartRoutine(HideAfter(seconds));
  else
    gameObject().SetActive(false);
}

engine::Routine PooledEffect::HideAfter(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  gameObject().SetActive(false);
}

void RemoveEffect(engine::GameObject& object) {
  // The PooledEffect mark alone decides between hiding and destroying; an unmarked object that is
  // in no world is left as it is.
  if (object.GetComponent<PooledEffect>())
    object.SetActive(false);
  else if (engine::World* w = object.world())
    w->Destroy(&object);
}

engine::GameObject* EffectPool::Summon(engine::World& world, const engine::TemplateRef& tmpl, glm::vec3 position,
                                       glm::quat rotation) {
  const engine::Template* source = tmpl.get();
  if (!source || !source->root()) {
    engine::Log("Effect " + (tmpl.empty() ? std::string("(none)") : tmpl.path()) + " is not loaded; nothing shown");
    return nullptr;
  }
  ++requests_;
  // The list does not keep its copies alive, so those destroyed elsewhere are dropped first;
  // Reusable reads each remaining object without a null check.
  std::erase_if(copies_, [](const Copy& c) { return !c.object || c.object->isBeingDestroyed(); });
  if (Copy* copy = Reusable(source)) {
    engine::GameObject& o = *copy->object;
    o.SetActive(false);  // a copy still showing starts over: its timers and clips end here
    // The pose and the particles are reset while the copy is hidden, so it reappears in its new
    // place from the start. Showing it again also runs OnEnable, which starts timers such as
    // AutoDestroyObject's afresh.
    o.transform().SetPosition(position);
    o.transform().SetRotation(rotation);
    Replay(o);
    o.SetActive(true);
    copy->shownAt = requests_;
    return &o;
  }
  engine::GameObject* o = Make(world, *source, position, rotation);
  copies_.push_back({source, o, requests_});
  return o;
}

engine::GameObject* EffectPool::Make(engine::World& world, const engine::Template& source, glm::vec3 position,
                                     glm::quat rotation) {
  // The look goes on before the copy wakes: its animators show their first frame on waking.
  std::unique_ptr<engine::GameObject> copy = source.root()->CloneTree();
  if (!look_.empty()) WearLook(*copy, look_);
  copy->transform().SetPosition(position);
  copy->transform().SetRotation(glm::normalize(rotation));
  // The world takes over the copy here; the pool keeps only a reference to it.
  engine::GameObject* o = world.Adopt(std::move(copy));
  o->AddComponent<PooledEffect>();
  return o;
}

void EffectPool::SetLook(const std::string& look) {
  look_ = look;
  // An empty look changes no existing copy; it only lets copies made later keep their template's
  // look.
  if (look_.empty()) return;
  for (const Copy& c : copies_)
    if (c.object) WearLook(*c.object, look_);
}

void EffectPool::Reserve(engine::World& world, const engine::TemplateRef& tmpl, int most) {
  const engine::Template* source = tmpl.get();
  if (!source || !source->root() || most < 1) return;
  // A bound equal to the default needs no entry, because MostCopiesOf falls back to it.
  if (MostCopiesOf(source) == kMostCopiesPerTemplate && most != kMostCopiesPerTemplate)
    mostCopies_.emplace_back(source, most);
  int have = 0;
  for (const Copy& c : copies_) have += c.source == source ? 1 : 0;
  // When more copies exist than asked for, say 8 against 5, the difference is negative and would
  // wrap to a huge size; the max makes it 0.
  copies_.reserve(copies_.size() + static_cast<std::size_t>(std::max(most - have, 0)));
  for (; have < most; ++have) {
    engine::GameObject* o = Make(world, *source, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    o->SetActive(false);
    copies_.push_back({source, o, 0});
  }
}

// The result points into copies_, so it holds only until the list changes.
EffectPool::Copy* EffectPool::Reusable(const engine::Template* source) {
  Copy* oldest = nullptr;
  int shown = 0;
  for (Copy& c : copies_) {
    if (c.source != source) continue;
    // A hidden copy wins at once; age matters only between copies still showing.
    if (!c.object->activeSelf()) return &c;
    ++shown;
    if (!oldest || c.shownAt < oldest->shownAt) oldest = &c;
  }
  // With a bound of 8 and 7 copies showing, null lets Summon make the eighth; with 8 showing, the
  // longest-shown one starts over.
  return shown >= MostCopiesOf(source) ? oldest : nullptr;
}

int EffectPool::MostCopiesOf(const engine::Template* source) const {
  for (const auto& [t, most] : mostCopies_)
    if (t == source) return most;
  return kMostCopiesPerTemplate;
}

}  // namespace tempest::game
