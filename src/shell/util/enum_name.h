// Turns an enumerator into its name and back, for any enum class, with no table to keep in step.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace trellway {

// Names are known for the values from -1 to this one. Specialise it beside an enumeration that goes further.
template <typename Enum>
constexpr int kLastNamedValue = 255;

namespace detail {

constexpr int kFirstNamedValue = -1;

class EnumNameTable {
 public:
  // `signature` is the compiler's own spelling of a template's arguments: every value from the first, in order.
  explicit EnumNameTable(std::string_view signature);

  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;
  std::vector<int> Values() const;

 private:
  std::vector<std::string_view> names;  // Empty for a value without a name.
};

template <auto... Values>
const char* SpellValues() {
  return __PRETTY_FUNCTION__;
}

template <typename Enum>
const EnumNameTable& NamesOf() {
  static const EnumNameTable table([]<int... Index>(std::integer_sequence<int, Index...>) {
    return SpellValues<static_cast<Enum>(kFirstNamedValue + Index)...>();
  }(std::make_integer_sequence<int, kLastNamedValue<Enum> - kFirstNamedValue + 1>()));
  return table;
}

}  // namespace detail

// "Crow" for IBlockType::Crow; the number for a value without a name. Of two names for one value, the first counts.
template <typename Enum>
std::string EnumName(Enum value) {
  return detail::NamesOf<Enum>().NameOf(static_cast<int>(value));
}

template <typename Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
  const std::optional<int> value = detail::NamesOf<Enum>().ValueOf(name);
  return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

// Every named value, in ascending order.
template <typename Enum>
std::vector<Enum> EnumValues() {
  std::vector<Enum> values;
  for (int value : detail::NamesOf<Enum>().Values()) values.push_back(static_cast<Enum>(value));
  return values;
}

}  // namespace trellway
