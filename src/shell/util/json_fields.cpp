/*
 * Reads single fields from a record and changes the caller's value only when the field is usable.
 * The float overload goes through the text one, so numbers and numeric text share one parse.
 * IsIntField and IsTextField judge a field without reading it out.
 */
#include "shell/util/json_fields.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "shell/util/text.h"

namespace trellway {

void ReadField(const nlohmann::json& record, std::string_view key, int& value) {
  const auto field = record.find(key);
  if (field == record.end()) return;
  if (field->is_string()) {
    // Text such as "12.5" is no int, so the old value stays.
    value = ParseInt(field->get_ref<const std::string&>()).value_or(value);
  } else if (field->is_number()) {
    const auto number = field->get<double>();
    // Compared as a double first, because casting one outside int's range is undefined. A fraction
    // is cut: 3.9 is read as 3, though IsIntField rejects it.
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    if (fits) value = static_cast<int>(number);
  }
}

void ReadField(const nlohmann::json& record, std::string_view key, float& value) {
  std::string text;
  // A missing field leaves the text empty, which fails to parse and so keeps the value.
  ReadField(record, key, text);
  float number = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The whole text must be used up, and from_chars also accepts "inf" and "nan", which are refused
  // here.
  if (error == std::errc() && stop == end && std::isfinite(number)) value = number;
}

void ReadField(const nlohmann::json& record, std::string_view key, std::string& value) {
  const auto field = record.find(key);
  if (field == record.end()) return;
  if (field->is_string()) {
    value = field->get<std::string>();
  } else if (field->is_number()) {
    value = field->dump();
  }
}

bool IsIntField(const nlohmann::json& record, std::string_view key) {
  const auto field = record.find(key);
  if (field == record.end() || field->is_null()) return true;
  if (field->is_string()) return ParseInt(field->get_ref<const std::string&>()).has_value();
  if (!field->is_number()) return false;
  const auto number = field->get<double>();
  return number == std::trunc(number) && number >= std::numeric_limits<int>::min() &&
         number <= std::numeric_limits<int>::max();
}

bool IsTextField(const nlohmann::json& record, std::string_view key) {
  const auto field = record.find(key);
  return field == record.end() || field->is_null() || field->is_string() || field->is_number();
}

}  // namespace trellway
