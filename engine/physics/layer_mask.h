#pragma once
// LayerMask: layer names to indices and bit masks, from the project's physics settings.
#include <initializer_list>
#include <string>
#include <string_view>

namespace tempest::engine {

struct LayerMask {
  int value = 0;

  /// The index of the named layer, or -1 when the project has no such layer.
  static int NameToLayer(std::string_view name);
  /// The name of a layer, empty when it is unused.
  static const std::string& LayerToName(int layer);
  /// The mask with a bit for each named layer; unknown names are logged and left out.
  static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace tempest::engine
