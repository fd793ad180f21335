#include "engine/content/operations.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace tempest::engine {
namespace {

// Looks only at operations: every other field kind falls through the visitor's no-ops. The
// last declaration wins, so a subclass that declares its base's name after the base's fields
// answers with its own.
class OperationFinder final : public FieldVisitor {
 public:
  explicit OperationFinder(std::string_view name) : name_(name) {}
  void VisitOperation(const char* name, const OperationBinding& op) override {
    if (name_ == name) found = op;
  }
  std::optional<OperationBinding> found;

 private:
  std::string_view name_;
};

class OperationLister final : public FieldVisitor {
 public:
  void VisitOperation(const char* name, const OperationBinding& op) override {
    list.push_back({name, op.takes});
  }
  std::vector<DeclaredOperation> list;
};

}  // namespace

std::optional<OperationBinding> FindOperation(Component& component, std::string_view name) {
  OperationFinder f(name);
  component.VisitFields(f);
  return f.found;
}

int SendOperation(GameObject& target, std::string_view name, const OperationArg& arg) {
  int answered = 0;
  // By index: an operation may add components to the object. Through a handle: it may also
  // destroy the object (a scene load called outside a frame unloads its caller at once).
  const Ref<GameObject> object(&target);
  for (std::size_t i = 0; object && i < object->components().size(); ++i) {
    Component& c = *object->components()[i];
    if (!c.enabled()) continue;
    if (auto op = FindOperation(c, name)) {
      op->call(op->self, arg);
      ++answered;
    }
  }
  return answered;
}

bool AnswersOperation(const GameObject& object, std::string_view name) {
  // Finding an operation only reads the declarations, never the fields.
  for (const auto& c : object.components())
    if (FindOperation(*c, name)) return true;
  return false;
}

std::vector<DeclaredOperation> ListOperations(Component& component) {
  OperationLister l;
  component.VisitFields(l);
  return std::move(l.list);
}

}  // namespace tempest::engine
