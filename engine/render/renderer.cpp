/*
 * Keeps the settings drawn components share and ties them to the renderer system while enabled.
 * The material starts shared and becomes private on the first call to material(); from then on
 * material_ and own_ point to the same object.
 */
#include "engine/render/renderer.h"

#include "engine/content/field_visitor.h"
#include "engine/core/world.h"
#include "engine/render/renderer_system.h"
#include "engine/render/sorting_layers.h"

namespace tempest::engine {
namespace {
std::uint64_t gRendererSerial = 0;
}  // namespace

Renderer::Renderer()
    : material_(Material::Default()), sortingLayerId_(SortingLayers::IdOf("Default")),
      serial_(++gRendererSerial) {}

// Neither own_ nor system_ is carried over: the copy clones its own material when first asked and
// has to be enabled to join a system.
Renderer::Renderer(const Renderer& o)
    : Component(o), sortingOrder(o.sortingOrder), material_(o.material_),
      sortingLayerId_(o.sortingLayerId_), serial_(++gRendererSerial) {}

Renderer::~Renderer() {
  // The system was given a bare pointer in OnEnable, so it must let go before the object dies.
  if (system_) system_->Remove(this);
}

const std::string& Renderer::sortingLayerName() const { return SortingLayers::NameOf(sortingLayerId_); }

void Renderer::SetSortingLayerName(std::string_view name) { sortingLayerId_ = SortingLayers::IdOf(name); }

void Renderer::SetSortingLayerID(int id) { sortingLayerId_ = SortingLayers::ValueOf(id); }

Material& Renderer::material() {
  if (!own_) {
    own_ = std::make_shared<Material>(*material_);
    material_ = own_;
  }
  return *own_;
}

void Renderer::SetSharedMaterial(std::shared_ptr<const Material> material) {
  // Ignoring null keeps material_ dereferenceable everywhere.
  if (!material) return;
  material_ = std::move(material);
  // Dropping the private copy makes the next material() call clone the new shared one.
  own_.reset();
}

void Renderer::SetMaterial(const Material& material) {
  own_ = std::make_shared<Material>(material);
  material_ = own_;
}

bool Renderer::SetMaterial(std::string_view pathOrShader) {
  auto found = Material::Find(pathOrShader);
  // A failed lookup leaves the current material in place.
  if (!found) return false;
  SetSharedMaterial(std::move(found));
  return true;
}

void Renderer::VisitFields(FieldVisitor& v) {
  std::string layer = sortingLayerName();
  v.Field("sortingLayerName", layer);
  v.Field("sortingOrder", sortingOrder);
  std::string materialName = material_->name();
  v.Field("material", materialName);
  if (!v.Reads()) return;
  SetSortingLayerName(layer);
  // An unchanged name skips the lookup, so a private copy with its own changes survives the read.
  if (materialName != material_->name()) SetMaterial(materialName);
}

bool Renderer::isVisible() const {
  return system_ && system_->visibility().IsVisible(gameObject());
}

void Renderer::OnEnable() {
  if (World* w = world())
    if (auto* system = w->GetSystem<RendererSystem>()) system->Add(this);
}

void Renderer::OnDisable() {
  // No longer reported, the object is forgotten by the visibility pass: no callback for it.
  if (system_) system_->Remove(this);
}

}  // namespace tempest::engine
