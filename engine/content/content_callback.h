#pragma once
// ContentCallback: a parameterless call bound in content, an operation name on a target object
// of the same template or scene. Lists of them are the responses of events set as content.
#include <string>
#include <vector>

#include "engine/content/field_visitor.h"

namespace tempest::engine {

struct ContentCallback {
  Ref<GameObject> target;
  std::string operation;

  void VisitFields(FieldVisitor& v) {
    v.Field("target", target);
    v.Field("operation", operation);
  }
  /// Calls the operation on every component of the target that declares it. A target that is
  /// gone, or that nobody on it answers, is a log line.
  void Invoke() const;
};

/// Invokes every callback in order.
void InvokeAll(const std::vector<ContentCallback>& callbacks);

}  // namespace tempest::engine
