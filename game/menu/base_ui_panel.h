#pragma once
// BaseUIPanel: the base of the menus' panels; it marks an object as a panel and adds nothing.
#include "engine/core/component.h"

namespace tempest::game {

class BaseUIPanel : public engine::ComponentOf<BaseUIPanel> {
 public:
  static constexpr const char* kTypeName = "BaseUIPanel";
};

}  // namespace tempest::game
