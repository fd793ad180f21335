/*
 * Resolves shaders and materials by name and stores each material's properties. Shaders sit in a
 * fixed table, while materials live in a registry of shared, const objects that is filled by
 * Register or on first lookup. A material points into the shader table and keeps its floats and
 * colours in one small list, where a name has a single entry.
 */
#include "engine/render/material.h"

#include <array>
#include <map>

#include "engine/core/log.h"

namespace tempest::engine {
namespace {

// Built once and never changed, so the raw Shader pointers held by materials stay valid.
// Shader::Default relies on the sprite shader being first.
const std::array<Shader, 3>& Shaders() {
  static const std::array<Shader, 3> shaders = {
      Shader("Sprites/Default", ShaderKind::SpritesDefault),
      Shader("Spine/SkeletonGhost", ShaderKind::Ghost),
      Shader("Particles/Additive", ShaderKind::Additive),
  };
  return shaders;
}

// The transparent comparator lets a string_view be looked up without building a string.
std::map<std::string, std::shared_ptr<const Material>, std::less<>>& Registry() {
  static std::map<std::string, std::shared_ptr<const Material>, std::less<>> registry;
  return registry;
}

}  // namespace

const Shader* Shader::Find(std::string_view name) {
  for (const Shader& s : Shaders())
    if (s.name() == name) return &s;
  Log("Render: no shader named \"" + std::string(name) + "\"");
  return nullptr;
}

const Shader* Shader::Default() { return &Shaders()[0]; }

Material::Material(const Shader* shader, std::string name)
    : name_(std::move(name)), shader_(shader ? shader : Shader::Default()) {
  SetColor("_Color", Color::white());
  if (shader_->kind() == ShaderKind::Ghost) SetFloat("_TextureFade", 0.0f);
}

std::shared_ptr<const Material> Material::Find(std::string_view pathOrShader) {
  auto& registry = Registry();
  // Registered paths are checked before shader names, so a material registered under a shader's
  // name is found in place of the generated one.
  if (auto it = registry.find(pathOrShader); it != registry.end()) return it->second;
  for (const Shader& s : Shaders()) {
    if (s.name() != pathOrShader) continue;
    // One shared material per shader, made on first use like any resource.
    auto material = std::make_shared<const Material>(&s, s.name());
    registry.emplace(s.name(), material);
    return material;
  }
  Log("Render: no material or shader named \"" + std::string(pathOrShader) + "\"");
  return nullptr;
}

void Material::Register(std::string path, Material material) {
  // An unnamed material takes its path as name, which must happen before the path is moved into
  // the registry.
  if (material.name_.empty()) material.name_ = path;
  // Replaces only the registry entry; holders of the earlier material keep it alive through their
  // own pointer.
  Registry()[std::move(path)] = std::make_shared<const Material>(std::move(material));
}

const std::shared_ptr<const Material>& Material::Default() {
  // Looked up once and kept, so registering another material under this name later does not change
  // the default.
  static const std::shared_ptr<const Material> material = Find("Sprites/Default");
  return material;
}

void Material::SetShader(const Shader* shader) {
  // Null keeps the present shader, which is how the overload taking a name survives a failed
  // lookup.
  if (!shader) return;
  shader_ = shader;
  // Adds the fade only if it is absent, so a value set before the switch is kept.
  if (shader_->kind() == ShaderKind::Ghost && !HasProperty("_TextureFade"))
    SetFloat("_TextureFade", 0.0f);
}

void Material::SetShader(std::string_view shaderName) { SetShader(Shader::Find(shaderName)); }

Material::Property* Material::FindProperty(std::string_view name) {
  for (Property& p : properties_)
    if (p.name == name) return &p;
  return nullptr;
}

const Material::Property* Material::FindProperty(std::string_view name) const {
  for (const Property& p : properties_)
    if (p.name == name) return &p;
  return nullptr;
}

// Floats and colours share one namespace: setting a float over a colour replaces it, and GetColor
// then returns white for that name.
void Material::SetFloat(std::string_view property, float value) {
  if (Property* p = FindProperty(property)) {
    p->value = {value, 0, 0, 0};
    p->isColor = false;
    return;
  }
  properties_.push_back({std::string(property), {value, 0, 0, 0}, false});
}

float Material::GetFloat(std::string_view property) const {
  const Property* p = FindProperty(property);
  // The type is not checked here, so asking for a colour property as a float gives its red
  // channel.
  return p ? p->value.r : 0.0f;
}

void Material::SetColor(std::string_view property, Color value) {
  if (Property* p = FindProperty(property)) {
    p->value = value;
    p->isColor = true;
    return;
  }
  properties_.push_back({std::string(property), value, true});
}

Color Material::GetColor(std::string_view property) const {
  const Property* p = FindProperty(property);
  return p && p->isColor ? p->value : Color::white();
}

bool Material::HasProperty(std::string_view property) const { return FindProperty(property); }

}  // namespace tempest::engine
