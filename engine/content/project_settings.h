#pragma once
// ProjectSettings: the project's shared names, from assets/project.json: the scenes loadable by
// build position, the physics layers (index = position) with the pairs that do not collide,
// the object tags and the sorting layers that order sprites.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/field_visitor.h"

namespace tempest::engine {

class ProjectSettings : public DataAssetOf<ProjectSettings> {
 public:
  static constexpr const char* kTypeName = "ProjectSettings";
  static constexpr int kMaxLayers = 32;

  std::vector<std::string> buildScenes;
  /// Layer names by index; "" leaves an index unused.
  std::vector<std::string> layers = {"Default", "TransparentFX", "IgnoreRaycast", "Water", "UI"};
  /// Layer pairs that do not collide (order within a pair does not matter).
  std::vector<std::array<std::string, 2>> ignoredCollisions;
  std::vector<std::string> tags = {"Untagged"};
  std::vector<std::string> sortingLayers = {"Default"};

  void VisitFields(FieldVisitor& v) override {
    v.Field("buildScenes", buildScenes);
    v.Field("layers", layers);
    v.Field("ignoredCollisions", ignoredCollisions);
    v.Field("tags", tags);
    v.Field("sortingLayers", sortingLayers);
  }
  void AfterLoad(ContentIssues& issues) override;

  /// The index of the layer named `name`, or -1.
  int LayerIndex(std::string_view name) const;
  /// The name of layer `index`, or "" when it has none.
  std::string_view LayerName(int index) const;
  /// True when colliders on layers a and b meet.
  bool LayersCollide(int a, int b) const;
  /// Bit i set: layer i meets `layer`.
  std::uint32_t CollisionMask(int layer) const;
  /// A mask with the bits of the named layers (unknown names add nothing).
  std::uint32_t LayerMask(std::initializer_list<std::string_view> names) const;
  bool HasTag(std::string_view tag) const;
  /// Draw order of a sorting layer (its position), or -1 for an unknown name.
  int SortingLayerOrder(std::string_view name) const;

 private:
  // Built from ignoredCollisions; every layer meets every other until told otherwise.
  std::array<std::uint32_t, kMaxLayers> masks_ = DefaultMasks();
  static std::array<std::uint32_t, kMaxLayers> DefaultMasks();
};

}  // namespace tempest::engine
