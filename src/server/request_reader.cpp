#include "server/request_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>

#include "server/http_status.h"

namespace trellway {
namespace {

constexpr std::size_t kMaxLengthDigits = 15;     // Far past any body that is kept, and far from overflowing.
constexpr std::size_t kMaxChunkSizeLine = 1024;  // A chunk's size and any extensions after it.
constexpr int kHexBase = 16;

bool NameIs(std::string_view name, std::string_view wanted) {
  return std::ranges::equal(name, wanted, [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Only plain digits: a sign, a "0x" or a list would be read as some other length than the sender meant.
std::optional<std::uint64_t> Number(std::string_view text, int base) {
  const auto isDigit = [base](char digit) {
    return base == kHexBase ? std::isxdigit(static_cast<unsigned char>(digit)) != 0
                            : std::isdigit(static_cast<unsigned char>(digit)) != 0;
  };
  if (text.empty() || text.size() > kMaxLengthDigits || !std::ranges::all_of(text, isDigit)) return std::nullopt;
  std::uint64_t number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number, base);
  return number;
}

// Whether a list such as "keep-alive, Upgrade" holds the token.
bool ListHolds(std::string_view list, std::string_view token) {
  while (!list.empty()) {
    const std::size_t comma = std::min(list.find(','), list.size());
    if (NameIs(Trimmed(list.substr(0, comma)), token)) return true;
    list.remove_prefix(std::min(comma + 1, list.size()));
  }
  return false;
}

// The line that starts at `at`, without its end, and moves `at` past it; nothing when its end has not arrived.
std::optional<std::string_view> NextLine(std::string_view text, std::size_t& at) {
  const std::size_t end = text.find('\n', at);
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view line = text.substr(at, end - at);
  if (line.ends_with('\r')) line.remove_suffix(1);
  at = end + 1;
  return line;
}

// "METHOD /target HTTP/1.1"; false when the line is no request line.
bool ReadRequestLine(std::string_view line, IncomingRequest& request) {
  const std::size_t methodEnd = line.find(' ');
  const std::size_t targetEnd = line.find(' ', methodEnd + 1);
  if (methodEnd == 0 || methodEnd == std::string_view::npos || targetEnd == std::string_view::npos ||
      targetEnd == methodEnd + 1 || !line.substr(methodEnd + 1, targetEnd - methodEnd - 1).starts_with('/')) {
    return false;
  }
  const std::string_view version = line.substr(targetEnd + 1);
  if (version != "HTTP/1.1" && version != "HTTP/1.0") return false;
  request.method = line.substr(0, methodEnd);
  request.target = line.substr(methodEnd + 1, targetEnd - methodEnd - 1);
  request.keepAlive = version == "HTTP/1.1";
  return true;
}

}  // namespace

const std::string* IncomingRequest::Header(std::string_view name) const {
  const auto found = std::ranges::find_if(headers, [name](const auto& header) { return NameIs(header.first, name); });
  return found == headers.end() ? nullptr : &found->second;
}

void RequestReader::Append(std::string_view bytes) {
  if (phase != Phase::kRefused && phase != Phase::kTooLarge) received.append(bytes);
}

RequestReader::Step RequestReader::Advance() {
  for (bool moved = true; moved;) {
    switch (phase) {
      case Phase::kHead:
        moved = ReadHead();
        break;
      case Phase::kSizedBody:
        moved = ReadSizedBody();
        break;
      case Phase::kChunkSize:
        moved = ReadChunkSize();
        break;
      case Phase::kChunkData:
        moved = ReadChunkData();
        break;
      case Phase::kTrailer:
        moved = ReadTrailer();
        break;
      case Phase::kWhole:
        return Step::kWhole;
      case Phase::kTooLarge:
        return Step::kTooLarge;
      case Phase::kRefused:
        return Step::kRefused;
    }
  }
  return phase != Phase::kHead && std::exchange(waitsForGoAhead, false) ? Step::kGoAhead : Step::kMore;
}

IncomingRequest RequestReader::Take() {
  received.erase(0, at);
  at = 0;
  phase = phase == Phase::kTooLarge ? Phase::kRefused : Phase::kHead;
  waitsForGoAhead = false;
  return std::exchange(request, {});
}

bool RequestReader::ReadHead() {
  for (;;) {
    if (std::min(received.find('\n', at), received.size()) > kMaxHeadBytes) return Refuse(http_status::kHeadTooLarge);
    const auto line = NextLine(received, at);
    if (!line) return false;
    if (request.method.empty()) {
      // An empty line before a request is left over from the one before.
      if (line->empty()) {
        received.erase(0, at);
        at = 0;
      } else if (!ReadRequestLine(*line, request)) {
        return Refuse(http_status::kBadRequest);
      }
      continue;
    }
    if (line->empty()) return TakeHead();
    if (request.headers.size() == kMaxHeaders) return Refuse(http_status::kHeadTooLarge);
    const std::size_t colon = line->find(':');
    const std::string_view name = line->substr(0, colon);
    if (colon == std::string_view::npos || name.empty() || name.find_first_of(" \t") != std::string_view::npos) {
      return Refuse(http_status::kBadRequest);
    }
    request.headers.emplace_back(name, Trimmed(line->substr(colon + 1)));
  }
}

// Judges a head that has arrived whole, and tells how its body is to be read.
bool RequestReader::TakeHead() {
  std::optional<std::uint64_t> length;
  std::string codings;
  bool expects = false;
  std::size_t hosts = 0;
  for (const auto& [name, value] : request.headers) {
    if (NameIs(name, "Content-Length")) {
      const auto given = Number(value, 10);
      if (!given || (length && *length != *given)) return Refuse(http_status::kBadRequest);
      length = given;
    } else if (NameIs(name, "Transfer-Encoding")) {
      codings += codings.empty() ? value : "," + value;
    } else if (NameIs(name, "Expect")) {
      if (!NameIs(value, "100-continue")) return Refuse(http_status::kExpectationFailed);
      expects = true;
    } else if (NameIs(name, "Connection")) {
      if (ListHolds(value, "close")) request.keepAlive = false;
      if (ListHolds(value, "keep-alive")) request.keepAlive = true;
    } else if (NameIs(name, "Host")) {
      ++hosts;
    }
  }
  const bool chunked = !codings.empty();
  // Both a length and chunks leave two ways of telling where the request ends.
  if (hosts > 1 || (chunked && length)) return Refuse(http_status::kBadRequest);
  if (chunked && !NameIs(Trimmed(codings), "chunked")) return Refuse(http_status::kNotImplemented);
  if (const int refusal = check ? check(request) : 0) return Refuse(refusal);
  if (length.value_or(0) > kMaxBodyBytes) return RefuseBody();
  left = length.value_or(0);
  phase = chunked ? Phase::kChunkSize : Phase::kSizedBody;
  waitsForGoAhead = expects && (chunked || left > 0);
  return true;
}

bool RequestReader::ReadSizedBody() {
  if (received.size() - at < left) return false;
  request.body = received.substr(at, left);
  at += left;
  phase = Phase::kWhole;
  return true;
}

bool RequestReader::ReadChunkSize() {
  const std::size_t start = at;
  const auto line = NextLine(received, at);
  if (std::min(received.find('\n', start), received.size()) - start > kMaxChunkSizeLine) {
    return Refuse(http_status::kBadRequest);
  }
  if (!line) return false;
  const auto size = Number(Trimmed(line->substr(0, line->find(';'))), kHexBase);
  if (!size) return Refuse(http_status::kBadRequest);
  if (request.body.size() + *size > kMaxBodyBytes) return RefuseBody();
  left = *size;
  trailerStart = at;
  phase = left == 0 ? Phase::kTrailer : Phase::kChunkData;
  return true;
}

bool RequestReader::ReadChunkData() {
  const std::size_t end = at + left;  // Where the chunk's line end is due.
  if (received.size() <= end || (received[end] == '\r' && received.size() <= end + 1)) return false;
  const std::size_t lineEnd = received[end] == '\r' ? end + 1 : end;
  if (received[lineEnd] != '\n') return Refuse(http_status::kBadRequest);
  request.body.append(received, at, left);
  at = lineEnd + 1;
  phase = Phase::kChunkSize;
  return true;
}

// The fields after the last chunk are read past: nothing here needs them.
bool RequestReader::ReadTrailer() {
  for (;;) {
    if (std::min(received.find('\n', at), received.size()) - trailerStart > kMaxHeadBytes) {
      return Refuse(http_status::kHeadTooLarge);
    }
    const auto line = NextLine(received, at);
    if (!line) return false;
    if (line->empty()) break;
    if (line->find(':') == std::string_view::npos) return Refuse(http_status::kBadRequest);
  }
  phase = Phase::kWhole;
  return true;
}

bool RequestReader::Refuse(int refusal) {
  phase = Phase::kRefused;
  status = refusal;
  received.clear();
  at = 0;
  return true;
}

// Its route phrases the refusal, so that a client that reads refusals in a reply's body can see it.
bool RequestReader::RefuseBody() {
  Refuse(http_status::kContentTooLarge);
  phase = Phase::kTooLarge;
  request.body.clear();
  return true;
}

}  // namespace trellway
