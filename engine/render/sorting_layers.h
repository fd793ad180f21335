#pragma once
// SortingLayers: the named draw layers, back to front; a renderer's layer decides before its order.
#include <string>
#include <string_view>
#include <vector>

namespace tempest::engine {

class SortingLayers {
 public:
  /// Replaces the layer list (back to front; project.json's "sortingLayers"), at start-up before
  /// any renderer exists since ids are positions; "Default" is added at the front when missing.
  static void Set(std::vector<std::string> namesBackToFront);
  /// The layers in drawing order.
  static const std::vector<std::string>& names();
  /// The id of a layer name; an unknown name is logged and gives "Default"'s id.
  static int IdOf(std::string_view name);
  /// The name of a layer id; an unknown id gives "Default".
  static const std::string& NameOf(int id);
  /// The drawing rank of a layer id (higher draws later); ids are ranks in this engine.
  static int ValueOf(int id);
  /// True when the name is a known layer.
  static bool Has(std::string_view name);
};

}  // namespace tempest::engine
