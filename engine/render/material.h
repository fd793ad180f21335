#pragma once
// Shader and Material: how a renderer's pixels are combined, found by name, with named float and
// colour properties ("_Color", "_TextureFade") the game sets at run time.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"

namespace tempest::engine {

/// The drawing paths the renderer knows; every shader name maps to one.
enum class ShaderKind {
  SpritesDefault,  // "Sprites/Default": texture × renderer colour, alpha blended
  Ghost,           // "Spine/SkeletonGhost": the sprite pulled toward its tint by _TextureFade
  Additive,        // "Particles/Additive": texture × colour added onto what is behind
};

/// A named shader; the engine's shaders are fixed and live for the whole run.
class Shader {
 public:
  /// The shader with this name ("Sprites/Default", "Spine/SkeletonGhost", "Particles/Additive"),
  /// or null (logged) for an unknown name.
  static const Shader* Find(std::string_view name);
  /// "Sprites/Default".
  static const Shader* Default();

  const std::string& name() const { return name_; }
  ShaderKind kind() const { return kind_; }

  Shader(std::string name, ShaderKind kind) : name_(std::move(name)), kind_(kind) {}

 private:
  std::string name_;
  ShaderKind kind_;
};

/// A shader plus property values; renderers share one until they ask for their own copy.
class Material {
 public:
  /// A material of `shader` (the default shader when null) with the shader's default properties:
  /// "_Color" white and, for the ghost, "_TextureFade" 0.
  explicit Material(const Shader* shader = nullptr, std::string name = {});

  /// The material resource registered under `path` ("Art/Materials/GhostMaterial"), else the
  /// material of the shader with that name; null (logged) when neither exists.
  static std::shared_ptr<const Material> Find(std::string_view pathOrShader);
  /// Registers a material resource under a path, replacing any earlier one.
  static void Register(std::string path, Material material);
  /// The shared "Sprites/Default" material every renderer starts with.
  static const std::shared_ptr<const Material>& Default();

  const std::string& name() const { return name_; }
  const Shader* shader() const { return shader_; }
  /// Switches the shader, keeping the property values.
  void SetShader(const Shader* shader);
  /// Switches to the shader with this name; an unknown name is logged and the shader kept.
  void SetShader(std::string_view shaderName);

  void SetFloat(std::string_view property, float value);
  /// The float property, or 0 when unset.
  float GetFloat(std::string_view property) const;
  void SetColor(std::string_view property, Color value);
  /// The colour property, or white when unset.
  Color GetColor(std::string_view property) const;
  bool HasProperty(std::string_view property) const;

  /// The main tint, "_Color".
  Color color() const { return GetColor("_Color"); }

 private:
  struct Property {
    std::string name;
    Color value;  // a float property keeps its value in r
    bool isColor;
  };
  Property* FindProperty(std::string_view name);
  const Property* FindProperty(std::string_view name) const;

  std::string name_;
  const Shader* shader_;
  std::vector<Property> properties_;  // a handful; a linear search beats a map here
};

}  // namespace tempest::engine
