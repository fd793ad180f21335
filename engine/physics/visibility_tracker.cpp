/*
 * Compares what is in view this frame with the last one and calls OnBecameInvisible on objects
 * that went from seen to unseen. BeginFrame stores the view rectangles and clears the entries, so
 * reports must follow it. Report adds an entry per call, and EndFrame merges them by object, finds
 * the changes and then runs the callbacks. IsVisible answers from the last finished frame.
 */
#include "engine/physics/visibility_tracker.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace tempest::engine {
namespace {

bool ByKey(const auto& a, const auto& b) { return a.key < b.key; }

}  // namespace

std::uint64_t VisibilityTracker::KeyOf(const GameObject& object) {
  const ObjectId id = object.id();
  // Ids that share an index but differ in generation get different keys, so one never inherits the
  // other's visibility. The index is widened before the shift, or its bits would be lost.
  return (std::uint64_t{id.index} << 32) | id.generation;
}

void VisibilityTracker::BeginFrame(std::span<const ViewRect> views) {
  views_.clear();
  for (const ViewRect& v : views) views_.push_back(v.bounds());
  current_.clear();
}

void VisibilityTracker::Report(GameObject& object, const Bounds2D& bounds) {
  bool seen = false;
  for (const Bounds2D& v : views_) seen = seen || v.Intersects(bounds);
  current_.push_back({&object, KeyOf(object), static_cast<std::uint32_t>(current_.size()), seen});
}

void VisibilityTracker::EndFrame() {
  // One entry per object: seen when any of its renderers is seen; first report gives order.
  // Report order breaks ties, which keeps the first report first without stable_sort's
  // per-call buffer (this runs every frame).
  std::sort(current_.begin(), current_.end(), [](const Entry& a, const Entry& b) {
    return a.key != b.key ? a.key < b.key : a.order < b.order;
  });
  std::size_t out = 0;
  for (std::size_t i = 0; i < current_.size(); ++i) {
    if (out > 0 && current_[out - 1].key == current_[i].key) {
      current_[out - 1].visible = current_[out - 1].visible || current_[i].visible;
      continue;
    }
    current_[out++] = current_[i];
  }
  current_.resize(out);

  fire_.clear();
  for (const Entry& e : current_) {
    if (e.visible) continue;
    auto it = std::lower_bound(previous_.begin(), previous_.end(), e, ByKey<Entry, Entry>);
    if (it != previous_.end() && it->key == e.key && it->visible) fire_.push_back(e);
  }
  // Swapped before any callback runs, so IsVisible called from one already answers for this frame.
  previous_.swap(current_);
  current_.clear();

  // The search above ran in key order; this restores report order.
  std::sort(fire_.begin(), fire_.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
  for (const Entry& e : fire_) {
    GameObject* object = e.object.get();
    if (!object) continue;
    // The count is taken up front so components appended by a callback are not visited; the live
    // size is checked too, in case a callback shrinks the list.
    const std::size_t count = object->components().size();
    for (std::size_t i = 0; i < count && i < object->components().size(); ++i) {
      if (!object->activeInHierarchy() || object->isBeingDestroyed()) break;
      Component& c = *object->components()[i];
      if (c.isActiveAndEnabled()) c.OnBecameInvisible();
    }
  }
}

bool VisibilityTracker::IsVisible(const GameObject& object) const {
  Entry probe;
  probe.key = KeyOf(object);
  auto it = std::lower_bound(previous_.begin(), previous_.end(), probe, ByKey<Entry, Entry>);
  return it != previous_.end() && it->key == probe.key && it->visible;
}

}  // namespace tempest::engine
