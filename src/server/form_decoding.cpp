/*
 * Splits a form into pairs before undoing escapes, so that an escaped "&" or "=" stays part of its
 * name or value.
 */
#include "server/form_decoding.h"

#include <algorithm>
#include <cctype>

namespace trellway {
namespace {

int HexDigit(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
  return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

}  // namespace

std::string Unescaped(std::string_view text, bool plusIsSpace) {
  constexpr int kHexBase = 16;
  std::string decoded;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Both digits must lie within the text: "%4" stays as it is, while "%41" gives 4 * 16 + 1 =
    // 65, "A".
    const int high = at + 2 < text.size() && text[at] == '%' ? HexDigit(text[at + 1]) : -1;
    const int low = high >= 0 ? HexDigit(text[at + 2]) : -1;
    if (low >= 0) {
      decoded += static_cast<char>(high * kHexBase + low);
      at += 2;
    } else {
      decoded += plusIsSpace && text[at] == '+' ? ' ' : text[at];
    }
  }
  return decoded;
}

void ReadForm(std::string_view form, std::map<std::string, std::string>& fields) {
  while (!form.empty()) {
    const std::size_t end = std::min(form.find('&'), form.size());
    const std::string_view pair = form.substr(0, end);
    form.remove_prefix(std::min(end + 1, form.size()));
    const std::size_t equals = std::min(pair.find('='), pair.size());
    // Skips empty pairs, as in "a&&b", and those without a name, as "=1".
    if (equals == 0) continue;
    // A pair with no "=" gets an empty value; emplace leaves a name already in the map untouched,
    // even from an earlier call.
    fields.emplace(Unescaped(pair.substr(0, equals), true),
                   Unescaped(pair.substr(std::min(equals + 1, pair.size())), true));
  }
}

}  // namespace trellway
