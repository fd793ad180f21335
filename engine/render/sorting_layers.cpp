/*
 * Holds one process-wide list of layer names in which a name's position is both its id and its
 * drawing rank. Lookups that fail fall back to "Default", which Set makes sure is present.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>

#include "engine/core/log.h"

namespace tempest::engine {
namespace {

// Back to front. Stages draw on Background, fighters on Character, sparks and blasts on Effect
// (the game moves hit effects there), UI last.
std::vector<std::string>& Layers() {
  // Built on first use, so it is ready even for code that runs during static initialisation.
  static std::vector<std::string> layers = {"Background", "Default", "Character",
                                            "Effect",     "Foreground", "UI"};
  return layers;
}

int IndexOf(std::string_view name) {
  const auto& layers = Layers();
  auto it = std::find(layers.begin(), layers.end(), name);
  return it == layers.end() ? -1 : static_cast<int>(it - layers.begin());
}

}  // namespace

void SortingLayers::Set(std::vector<std::string> namesBackToFront) {
  // Given only "A" and "B", the list becomes "Default", "A", "B", so "A" has id 1. Replacing the
  // list also invalidates string references from NameOf.
  if (std::find(namesBackToFront.begin(), namesBackToFront.end(), "Default") ==
      namesBackToFront.end())
    namesBackToFront.insert(namesBackToFront.begin(), "Default");
  Layers() = std::move(namesBackToFront);
}

const std::vector<std::string>& SortingLayers::names() { return Layers(); }

int SortingLayers::IdOf(std::string_view name) {
  int i = IndexOf(name);
  if (i >= 0) return i;
  Log("Render: unknown sorting layer \"" + std::string(name) + "\", using \"Default\"");
  return IndexOf("Default");
}

const std::string& SortingLayers::NameOf(int id) {
  const auto& layers = Layers();
  if (id >= 0 && id < static_cast<int>(layers.size())) return layers[id];
  return layers[IndexOf("Default")];
}

int SortingLayers::ValueOf(int id) {
  const int count = static_cast<int>(Layers().size());
  // An id outside the list is ranked as "Default" and is not logged.
  return id >= 0 && id < count ? id : IndexOf("Default");
}

bool SortingLayers::Has(std::string_view name) { return IndexOf(name) >= 0; }

}  // namespace tempest::engine
