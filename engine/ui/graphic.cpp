/*
 * Declares the fields graphics share; the state tint is not among them.
 */
#include "engine/ui/graphic.h"

#include "engine/content/field_visitor.h"

namespace tempest::engine {

void Graphic::VisitFields(FieldVisitor& v) {
  v.Field("color", color);
  v.Field("raycastTarget", raycastTarget);
}

}  // namespace tempest::engine
