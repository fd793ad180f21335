#pragma once
// PhysicsSettings: the project's named layers, which layers meet, its tags and its gravity.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace tempest::engine {

class ProjectSettings;

class PhysicsSettings {
 public:
  static constexpr int kLayerCount = 32;
  /// The engine's own layers, fixed by index.
  static constexpr int kDefaultLayer = 0;
  static constexpr int kIgnoreRaycastLayer = 2;

  /// Every layer meets every layer, only the engine's five layers are named.
  PhysicsSettings();

  /// The game's table: layers Default..Effect, the fighter and skill matrix, the game's tags.
  static PhysicsSettings Defaults();
  /// Settings from project values: layer names by index (empty = unused), pairs of layer
  /// names that never meet, tags, gravity. Bad entries are logged and skipped; the rest stands.
  static PhysicsSettings FromValues(const std::vector<std::string>& layerNames,
                                    const std::vector<std::array<std::string, 2>>& ignoredPairs,
                                    const std::vector<std::string>& tags,
                                    glm::vec2 gravity = {0.0f, -9.81f});
  /// Settings from the loaded assets/project.json.
  static PhysicsSettings FromProject(const ProjectSettings& project);

  /// The project's settings, read by LayerMask and by new physics worlds; Defaults() until the
  /// content loader replaces them.
  static PhysicsSettings& Project();
  static void SetProject(PhysicsSettings settings);

  /// The layer with this name, or -1.
  int NameToLayer(std::string_view name) const;
  /// The name of a layer, empty when unused or out of range.
  const std::string& LayerToName(int layer) const;
  /// True when colliders on these layers meet (collide, or report trigger contacts).
  bool LayersCollide(int a, int b) const;
  void SetLayersCollide(int a, int b, bool collide);
  /// Bit i set when `layer` meets layer i.
  std::uint32_t CollisionMask(int layer) const;

  /// True when the tag is one of the project's tags.
  bool HasTag(std::string_view tag) const;
  const std::vector<std::string>& tags() const { return tags_; }

  glm::vec2 gravity{0.0f, -9.81f};

 private:
  std::array<std::string, kLayerCount> layerNames_;
  std::array<std::uint32_t, kLayerCount> masks_;
  std::vector<std::string> tags_;
};

}  // namespace tempest::engine
