#include "game/effects/ghosting_container.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/ghosting_sprite.h"

namespace tempest::game {

void GhostingContainer::Init(int maxNumberOfGhosts, float spawnRate, engine::SpriteRenderer* refSpriteRenderer,
                             float, engine::Color desiredColor) {
  _desiredColor = desiredColor;
  Begin(maxNumberOfGhosts, spawnRate, refSpriteRenderer, true);
}

void GhostingContainer::Init(int maxNumberOfGhosts, float spawnRate, engine::SpriteRenderer* refSpriteRenderer,
                             float) {
  Begin(maxNumberOfGhosts, spawnRate, refSpriteRenderer, false);
}

void GhostingContainer::Begin(int maxNumberOfGhosts, float spawnRate, engine::SpriteRenderer* refSpriteRenderer,
                              bool tint) {
  useTint = tint;
  // A trail of no ghosts is a stopped one; those still shown fade out.
  if (maxNumberOfGhosts < 1) {
    _hasStarted = false;
    return;
  }
  _spawnRate = spawnRate;
  _trailLength = maxNumberOfGhosts;
  _effectDuration = static_cast<float>(maxNumberOfGhosts) * spawnRate * 0.95f;
  _refSpriteRenderer = refSpriteRenderer;
  if (refSpriteRenderer)
    _sortingLayer = refSpriteRenderer->sortingLayerID();
  else
    engine::Log(gameObject().name() + ": the ghost trail has no sprite renderer to copy");
  _nextSpawnTime = world()->time().time + spawnRate;
  _hasStarted = true;
}

void GhostingContainer::Update() {
  if (!_hasStarted || world()->time().time < _nextSpawnTime) return;
  auto& queue = _ghostingSpritesQueue;
  std::erase_if(queue, [](const engine::Ref<GhostingSprite>& g) { return !g; });
  // A shorter trail hands its whole surplus, oldest first, to the spares: a queue left longer
  // than the trail would never again match it, and the trail would stop.
  if (const auto surplus = static_cast<std::ptrdiff_t>(queue.size()) - _trailLength; surplus > 0) {
    _inactiveGhostingSpritesPool.insert(_inactiveGhostingSpritesPool.end(), queue.begin(), queue.begin() + surplus);
    queue.erase(queue.begin(), queue.begin() + surplus);
  }
  if (!_refSpriteRenderer) return;
  GhostingSprite* ghost = nullptr;
  if (static_cast<int>(queue.size()) == _trailLength) {
    ghost = queue.front().get();
    if (!ghost->CanBeReused()) return;  // its first fade is not over
    std::rotate(queue.begin(), queue.begin() + 1, queue.end());
  } else {
    ghost = Get();
    queue.push_back(ghost);
  }
  Show(*ghost);
  _nextSpawnTime += _spawnRate;
}

void GhostingContainer::Show(GhostingSprite& ghost) {
  const engine::SpriteRenderer& fighter = *_refSpriteRenderer;
  if (useTint)
    ghost.Init(_effectDuration, 0.0f, fighter.sprite, _sortingLayer, fighter.sortingOrder - 1, fighter.transform(),
               glm::vec3(0.0f), _desiredColor);
  else
    ghost.Init(_effectDuration, _desiredAlpha, fighter.sprite, _sortingLayer, fighter.sortingOrder - 1,
               fighter.transform(), glm::vec3(0.0f));
}

GhostingSprite* GhostingContainer::Get() {
  auto& pool = _inactiveGhostingSpritesPool;
  std::erase_if(pool, [](const engine::Ref<GhostingSprite>& g) { return !g; });
  for (auto it = pool.begin(); it != pool.end(); ++it) {
    if (!(*it)->CanBeReused()) continue;
    GhostingSprite* ghost = it->get();
    pool.erase(it);  // in use again: it must not be handed out twice
    return ghost;
  }
  return BuildNewGhostingSprite();
}

GhostingSprite* GhostingContainer::BuildNewGhostingSprite() {
  auto object = std::make_unique<engine::GameObject>("GhostSprite");
  if (const engine::SpriteRenderer* r = _refSpriteRenderer.get())
    object->transform().SetLocalPosition(r->transform().localPosition());
  engine::GameObject* ghost = world()->Adopt(std::move(object), &GhostSpritesParent());
  return ghost->AddComponent<GhostingSprite>();
}

engine::GameObject& GhostingContainer::GhostSpritesParent() {
  if (!_ghostSpritesParent)
    _ghostSpritesParent = world()->Adopt(std::make_unique<engine::GameObject>("GhostspriteParent"), &gameObject());
  return *_ghostSpritesParent;
}

void GhostingContainer::VisitFields(engine::FieldVisitor& v) { v.Field("_desiredAlpha", _desiredAlpha); }

}  // namespace tempest::game
