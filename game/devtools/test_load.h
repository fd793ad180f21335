#pragma once
// TestLoad: two scene-loading operations for scene controls: the scenes at build positions 0
// and 1.
#include "engine/content/field_visitor.h"

namespace tempest::game {

class TestLoad : public engine::ComponentOf<TestLoad> {
 public:
  static constexpr const char* kTypeName = "TestLoad";

  void LoadScene0();
  void LoadScene1();

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace tempest::game
