// Lists of rows to and from JSON, for the source files that read replies and cache files.
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "data/net/table_rows.h"

namespace trellway {

// Throws when the value is no JSON object.
inline const nlohmann::json& AsRecord(const nlohmann::json& value) {
  if (!value.is_object()) throw std::runtime_error("a record was expected");
  return value;
}

// Throws when the value is not an array of objects.
template <class Row>
std::vector<Row> ReadRows(const nlohmann::json& list) {
  std::vector<Row> rows;
  for (const nlohmann::json& row : list.get_ref<const nlohmann::json::array_t&>()) {
    from_json(AsRecord(row), rows.emplace_back());
  }
  return rows;
}

// Null for a member that is missing or null.
inline const nlohmann::json* FindMember(const nlohmann::json& record, std::string_view key) {
  const auto member = record.find(key);
  return member == record.end() || member->is_null() ? nullptr : &*member;
}

// A member of a reply's own record or block, which must have the field's type: a missing or null one leaves the
// field as it is, and one of another type throws, so that the handler gets no record. Table rows, which the shipped
// and cached tables share, are read more forgivingly.
inline void ReadMember(const nlohmann::json& record, std::string_view key, int& value) {
  const nlohmann::json* member = FindMember(record, key);
  if (!member) return;
  if (!member->is_number_integer()) throw std::runtime_error("a whole number was expected");
  const auto number = member->get<std::int64_t>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
    throw std::runtime_error("the number is too large");
  }
  value = static_cast<int>(number);
}

inline void ReadMember(const nlohmann::json& record, std::string_view key, std::string& value) {
  const nlohmann::json* member = FindMember(record, key);
  if (!member) return;
  if (!member->is_string()) throw std::runtime_error("a text was expected");
  value = member->get<std::string>();
}

template <class Row>
Table<Row> ReadTable(const nlohmann::json& record, std::string_view key) {
  const nlohmann::json* list = FindMember(record, key);
  return list ? Table<Row>(ReadRows<Row>(*list)) : std::nullopt;
}

// Compact JSON text. Bytes that are not UTF-8 are replaced rather than refused.
inline std::string ToJsonText(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace trellway
