/*
 * Walks the head line by line to find where it ends and how long the body is, looking only at the
 * few headers that decide this. Nothing is kept between calls, so the caller passes everything
 * received since the request's start, and a partial answer means to ask again with more.
 */
#include "server/request_framing.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>

namespace trellway {
namespace {

constexpr int kMalformed = 400;
constexpr int kHeadTooLarge = 431;
constexpr std::size_t kMaxLengthDigits = 15;  // Far past any body that is kept, and far from overflowing.

bool NameIs(std::string_view name, std::string_view wanted) {
  return std::ranges::equal(name, wanted, [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t";
  const std::size_t first = text.find_first_not_of(kSpace);
  // An all-blank value comes out empty, which PlainNumber then refuses.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Only plain digits: a sign, a "0x" or a list would be read as some other length than the sender meant.
std::optional<std::uint64_t> PlainNumber(std::string_view text) {
  if (text.empty() || text.size() > kMaxLengthDigits || !std::ranges::all_of(text, ::isdigit)) return std::nullopt;
  std::uint64_t number = 0;
  // Cannot fail: the text is one to fifteen digits, which fit 64 bits.
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

RequestFraming Refused(int status) { return {.kind = RequestFraming::Kind::kRefused, .status = status}; }

}  // namespace

RequestFraming RequestFraming::Of(std::string_view received) {
  std::optional<std::uint64_t> bodyBytes;
  bool streamed = false;  // The body's end is not told by a length, or the sender waits for a go-ahead first.
  std::size_t headers = 0;
  std::size_t lineStart = received.find('\n');
  if (lineStart == std::string_view::npos) {
    return received.size() > kMaxHeadBytes ? Refused(kHeadTooLarge) : RequestFraming{};
  }
  for (++lineStart;; ++headers) {
    const std::size_t lineEnd = received.find('\n', lineStart);
    // With no line end yet, the size received is used for it, so an endless line is refused once
    // past 32768 bytes.
    if (std::min(lineEnd, received.size()) > kMaxHeadBytes) return Refused(kHeadTooLarge);
    if (lineEnd == std::string_view::npos) return {};
    std::string_view line = received.substr(lineStart, lineEnd - lineStart);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lineStart = lineEnd + 1;
    if (line.empty()) break;
    // Tested after the blank line, so exactly 100 headers pass and a 101st is refused.
    if (headers == kMaxHeaders) return Refused(kHeadTooLarge);
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return Refused(kMalformed);
    const std::string_view name = line.substr(0, colon);
    if (NameIs(name, "Content-Length")) {
      const auto given = PlainNumber(Trimmed(line.substr(colon + 1)));
      // Repeated lengths must agree: 5 and 5 pass, 5 and 6 are refused.
      if (!given || (bodyBytes && *bodyBytes != *given)) return Refused(kMalformed);
      bodyBytes = given;
    }
    streamed = streamed || NameIs(name, "Transfer-Encoding") || NameIs(name, "Expect");
  }
  if (streamed || bodyBytes.value_or(0) > kMaxBodyBytes) return {.kind = Kind::kHeadOnly, .length = lineStart};
  // A 100-byte head with a length of 20 makes 120: at 119 bytes it is still partial, at 130 the
  // last 10 belong to what follows.
  const std::size_t whole = lineStart + bodyBytes.value_or(0);
  if (received.size() < whole) return {};
  return {.kind = Kind::kWhole, .length = whole};
}

}  // namespace trellway
