// Splitting text and reading numbers from it, whatever the locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trellway {

// The pieces between separators, empty ones included, so there is always at least one. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

// Without the white space at both ends.
std::string_view Trim(std::string_view text);

// `from` must not be empty.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// The whole text as a decimal integer with an optional sign; blanks round it are allowed.
std::optional<int> ParseInt(std::string_view text);

inline int ParseIntOrZero(std::string_view text) { return ParseInt(text).value_or(0); }

}  // namespace trellway
