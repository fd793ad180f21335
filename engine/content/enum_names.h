#pragma once
// Enum name tables: content spells enum values by name, so each enum that content can hold
// offers `EnumNames(E)` (found by argument-dependent lookup) listing its names and values.
//
//   enum class PriceType : std::int32_t { COIN = 0, DIAMON = 1, VIDEO = 2 };
//   inline EnumNameTable EnumNames(PriceType) {
//     static constexpr EnumName k[] = {{"COIN", 0}, {"DIAMON", 1}, {"VIDEO", 2}};
//     return k;
//   }
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace tempest::engine {

struct EnumName {
  const char* name;
  std::int64_t value;
};
using EnumNameTable = std::span<const EnumName>;

/// True for an enum type that declares its name table.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { EnumNames(e) } -> std::convertible_to<EnumNameTable>;
};

/// The name of `value` in `table`, or null when the value has none.
const char* EnumValueName(EnumNameTable table, std::int64_t value);
/// The value named `name`; `ignoreCase` compares ASCII letters without case.
std::optional<std::int64_t> EnumValueOf(EnumNameTable table, std::string_view name,
                                        bool ignoreCase = false);

/// The name of an enum value ("COIN"), or "" when the value has none.
template <NamedEnum E>
std::string_view EnumToString(E value) {
  const char* n = EnumValueName(EnumNames(E{}), static_cast<std::int64_t>(value));
  return n ? std::string_view(n) : std::string_view();
}

/// The enum value named `name`, or nothing when no value has that name.
template <NamedEnum E>
std::optional<E> EnumFromString(std::string_view name, bool ignoreCase = false) {
  if (auto v = EnumValueOf(EnumNames(E{}), name, ignoreCase)) return static_cast<E>(*v);
  return std::nullopt;
}

}  // namespace tempest::engine
