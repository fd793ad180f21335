/*
 * Makes live objects from template references, or logs and returns null when there is no tree to
 * copy.
 */
#include "engine/content/template.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace tempest::engine {

GameObject* InstantiateTemplate(World& world, const TemplateRef& ref, glm::vec3 position, glm::quat rotation,
                                GameObject* parent) {
  const Template* t = ref.get();
  // A resolved template still has a null root while it is loading.
  if (!t || !t->root()) {
    Log("Template " + (ref.empty() ? std::string("(none)") : ref.path()) + " is not loaded; nothing created");
    return nullptr;
  }
  return world.Instantiate(*t->root(), position, rotation, parent);
}

}  // namespace tempest::engine
