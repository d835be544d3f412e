// Forgiving reads of a JSON record's fields: servers send numbers as text and leave fields out or null.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace trellway {

// A field that is missing, null or of no usable type leaves `value` as it is. None throws.
void ReadField(const nlohmann::json& record, std::string_view key, int& value);
void ReadField(const nlohmann::json& record, std::string_view key, float& value);
void ReadField(const nlohmann::json& record, std::string_view key, std::string& value);

// Whether the field is missing or null, or holds a value that its type takes whole: a number that is an int, also as
// text, or a text or a number for a text. Records that must not be misread check their fields with these.
bool IsIntField(const nlohmann::json& record, std::string_view key);
bool IsTextField(const nlohmann::json& record, std::string_view key);

}  // namespace trellway
