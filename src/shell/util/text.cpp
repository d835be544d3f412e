/*
 * Small text helpers. Split and Trim return views into the caller's text, which must outlive them.
 */
#include "shell/util/text.h"

#include <charconv>

namespace trellway {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // The rest is added even when empty: "a,,b" gives three pieces and an empty text gives one.
  pieces.push_back(text);
  return pieces;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (auto found = text.find(from); found != std::string_view::npos; found = text.find(from)) {
    result.append(text.substr(0, found)).append(to);
    // Continues behind the match, so inserted text is not searched again. `from` needs at least
    // one character for the text to shrink.
    text.remove_prefix(found + from.size());
  }
  return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus. "+5" is read as 5, while "+-5" keeps its plus and fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  int value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Trailing characters, as in "12a", and numbers too large for an int give nullopt.
  return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace trellway
