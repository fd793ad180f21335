#pragma once
// EffectPool: the copies of effect templates a helper has made, hidden once they are done and
// shown again for the next request, so steady play creates no objects. PooledEffect marks the
// root of such a copy: removing the copy hides it for its pool instead of destroying it.
#include <cstdint>
#include <string>
#include <utility>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/content/field_visitor.h"
#include "engine/content/template.h"

namespace tempest::game {

/// Marks the root of a pooled effect copy; a hidden copy is free for its pool to show again.
class PooledEffect : public engine::ComponentOf<PooledEffect> {
 public:
  static constexpr const char* kTypeName = "PooledEffect";

  /// Hides the copy after `seconds` of game time (every request of the current showing counts;
  /// the first one due hides it).
  void ReleaseAfter(float seconds);

 private:
  engine::Routine HideAfter(float seconds);
};

/// Ends an effect: a pooled copy's root is hidden for reuse, any other object is destroyed.
void RemoveEffect(engine::GameObject& object);

class EffectPool {
 public:
  /// Most copies of one template at once, unless Reserve says otherwise; a request past it
  /// starts the longest-shown copy over.
  static constexpr int kMostCopiesPerTemplate = 8;

  /// A copy of `tmpl` at the pose, playing from its start: a hidden copy shown again, else a new
  /// one. Null (and a log line) when the template is not loaded.
  engine::GameObject* Summon(engine::World& world, const engine::TemplateRef& tmpl, glm::vec3 position,
                             glm::quat rotation);
  /// Makes the hidden copies of `tmpl` a fight can need at once, `most` of them (which becomes
  /// the template's bound), so no summon makes one later.
  void Reserve(engine::World& world, const engine::TemplateRef& tmpl, int most = kMostCopiesPerTemplate);
  /// The look every copy's animators wear from now on (the caster's, so a borrowed skill shows
  /// its caster's colours); copies already made take it at once, later ones when made.
  void SetLook(const std::string& look);
  /// Copies kept, shown or hidden.
  int size() const { return static_cast<int>(copies_.size()); }

 private:
  struct Copy {
    const engine::Template* source;
    engine::Ref<engine::GameObject> object;
    std::uint64_t shownAt;  // the pool's request count when it was last shown
  };
  Copy* Reusable(const engine::Template* source);
  engine::GameObject* Make(engine::World& world, const engine::Template& source, glm::vec3 position,
                           glm::quat rotation);
  int MostCopiesOf(const engine::Template* source) const;
  std::vector<Copy> copies_;
  std::vector<std::pair<const engine::Template*, int>> mostCopies_;  // bounds Reserve set
  std::uint64_t requests_ = 0;
  std::string look_;  // empty: each template keeps its own
};

/// The look of the object's own animator, or "" without one.
std::string LookOf(const engine::GameObject& object);

}  // namespace tempest::game
