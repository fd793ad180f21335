#pragma once
// Color: a linear RGBA colour with components from 0 to 1, as content and sprites tint with it.

namespace tempest::engine {

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;
  bool operator==(const Color&) const = default;
};

}  // namespace tempest::engine
