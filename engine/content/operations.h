#pragma once
// Operations by name: components declare the operations content may call (v.Operation in
// VisitFields); animation events and event responses call them by name on an object.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/field_visitor.h"

namespace tempest::engine {

/// The operation `name` that `component` declares (its last declaration), bound to it, or nothing.
std::optional<OperationBinding> FindOperation(Component& component, std::string_view name);

/// Calls `name` on every enabled component of `object` that declares it, in component order;
/// returns how many answered.
int SendOperation(GameObject& object, std::string_view name, const OperationArg& arg = {});

/// True when some component of `object` (live or template) declares `name`.
bool AnswersOperation(const GameObject& object, std::string_view name);

struct DeclaredOperation {
  std::string name;
  OperationArgKind takes;
};
/// Every operation `component` declares, in order (the developer overlay lists them).
std::vector<DeclaredOperation> ListOperations(Component& component);

}  // namespace tempest::engine
