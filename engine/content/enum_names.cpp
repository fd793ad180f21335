/*
 * Searches an enum's name table in both directions, from value to name and from name to value; the
 * first matching entry wins, so when two names share a value the earlier one is given back.
 */
#include "engine/content/enum_names.h"

namespace tempest::engine {
namespace {

bool SameName(std::string_view a, std::string_view b, bool ignoreCase) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (ignoreCase) {
      // Folds A to Z only, whatever the locale.
      if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
      if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    }
    if (x != y) return false;
  }
  return true;
}

}  // namespace

const char* EnumValueName(EnumNameTable table, std::int64_t value) {
  for (const EnumName& e : table)
    if (e.value == value) return e.name;
  return nullptr;
}

std::optional<std::int64_t> EnumValueOf(EnumNameTable table, std::string_view name, bool ignoreCase) {
  for (const EnumName& e : table)
    if (SameName(e.name, name, ignoreCase)) return e.value;
  return std::nullopt;
}

}  // namespace tempest::engine
