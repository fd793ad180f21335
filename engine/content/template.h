#pragma once
// Template: a stored object tree loaded from assets/templates/. It never wakes; the world
// copies it (World::Instantiate) to make live objects.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/content/asset.h"
#include "engine/core/game_object.h"

namespace tempest::engine {

class World;

class Template final : public Asset {
 public:
  static constexpr const char* kTypeName = "Template";
  const char* TypeName() const override { return kTypeName; }
  /// The stored tree, or null while the template is still being loaded (a template that
  /// contains itself sees it so).
  const GameObject* root() const { return root_.get(); }

 private:
  friend class AssetCache;
  std::unique_ptr<GameObject> root_;
};

using TemplateRef = AssetRef<Template>;

/// A woken copy of the referenced template at a position and rotation, or null (and a log
/// line) when the reference did not resolve.
GameObject* InstantiateTemplate(World& world, const TemplateRef& ref, glm::vec3 position,
                                glm::quat rotation, GameObject* parent = nullptr);

}  // namespace tempest::engine
