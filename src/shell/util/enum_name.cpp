/*
 * Cuts the compiler's spelling of a list of enum values into names and searches them both ways. A
 * name's position stands for its value, so values without a name keep an empty slot.
 */
#include "shell/util/enum_name.h"

#include <algorithm>
#include <cctype>

#include "shell/util/text.h"

namespace trellway::detail {
namespace {

// A value is spelled "scope::Name", or "(scope)7" when it has no name.
std::string_view NameIn(std::string_view spelling) {
  // "scope::Crow" leaves "Crow"; "(scope)7" leaves "7", which counts as no name.
  const std::string_view last = spelling.substr(spelling.find_last_of(":) ") + 1);
  const bool isNumber = last.empty() || last[0] == '-' || std::isdigit(static_cast<unsigned char>(last[0]));
  return isNumber ? std::string_view() : last;
}

}  // namespace

EnumNameTable::EnumNameTable(std::string_view signature) {
  // Drops the closing bracket and what follows. Text before the list stays in the first piece,
  // where NameIn removes it.
  signature = signature.substr(0, signature.find_last_of(">}"));
  for (std::string_view spelling : Split(signature, ',')) names.push_back(NameIn(spelling));
}

std::string EnumNameTable::NameOf(int value) const {
  // Slot 0 is value -1, so value 7 reads slot 8.
  const bool inRange = value >= kFirstNamedValue && value < kFirstNamedValue + std::ssize(names);
  const std::string_view name = inRange ? names[value - kFirstNamedValue] : std::string_view();
  return name.empty() ? std::to_string(value) : std::string(name);
}

std::optional<int> EnumNameTable::ValueOf(std::string_view name) const {
  const auto found = std::ranges::find(names, name);
  // An empty name would otherwise match the first unnamed slot.
  if (name.empty() || found == names.end()) return std::nullopt;
  return kFirstNamedValue + static_cast<int>(found - names.begin());
}

std::vector<int> EnumNameTable::Values() const {
  std::vector<int> values;
  for (int index = 0; index < std::ssize(names); ++index) {
    if (!names[index].empty()) values.push_back(kFirstNamedValue + index);
  }
  return values;
}

}  // namespace trellway::detail
