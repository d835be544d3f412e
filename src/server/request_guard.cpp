/*
 * Decides from a request's Host and Origin headers whether it is let through: 0 means yes,
 * anything else is the status to refuse it with. The address in either header goes through
 * ReadAuthority, which splits off the port and lowers the name, and then IsLoopbackName, which
 * compares exactly and so relies on that lowering.
 */
#include "server/request_guard.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>

#include "server/http_status.h"

namespace trellway {
namespace {

constexpr std::string_view kLoopbackName = "localhost";
constexpr std::string_view kLoopbackIp6 = "[::1]";
constexpr int kLoopbackFirstByte = 127;
constexpr int kMaxAddressByte = 255;
constexpr int kAddressBytes = 4;
constexpr int kDefaultPort = 80;

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  std::ranges::transform(lowered, lowered.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return lowered;
}

// Whole digits only, within the range of a port.
std::optional<int> PortNumber(std::string_view text) {
  constexpr int kMaxPort = 65535;
  int port = 0;
  const auto read = std::from_chars(text.data(), text.data() + text.size(), port);
  // from_chars takes a minus sign and stops at the first stray character, so both ends are tested:
  // "-1" fails at its front, "80a" at its end.
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front())) ||
      read.ptr != text.data() + text.size() || port > kMaxPort) {
    return std::nullopt;
  }
  return port;
}

bool IsLoopbackIp4(std::string_view name) {
  std::array<int, kAddressBytes> bytes{};
  for (int index = 0; index < kAddressBytes; ++index) {
    // The last part runs to the end of the name, so "127.0.0.1.5" leaves "1.5" there, which is no
    // number; "127.1" runs out of dots.
    const std::size_t dot = index + 1 < kAddressBytes ? name.find('.') : name.size();
    if (dot == std::string_view::npos) return false;
    const auto byte = PortNumber(name.substr(0, dot));
    if (!byte || *byte > kMaxAddressByte) return false;
    bytes[index] = *byte;
    name.remove_prefix(std::min(dot + 1, name.size()));
  }
  return bytes[0] == kLoopbackFirstByte;
}

bool IsLoopbackName(std::string_view name) {
  // The leading dot keeps out "notlocalhost", while "app.localhost" passes.
  return name == kLoopbackName || name.ends_with(".localhost") || name == kLoopbackIp6 || IsLoopbackIp4(name);
}

struct Authority {
  std::string name;
  std::optional<int> port;  // None when the text gives none.
};

// "name", "name:port" or "[address]:port", lowered; nothing when it is none of these.
std::optional<Authority> ReadAuthority(std::string_view text) {
  // A missing "]" wraps npos + 1 to 0; a missing port colon leaves npos, so the whole text is the
  // name. For "[::1]:80" it is 5, the index of the last colon.
  const std::size_t nameEnd = text.starts_with('[') ? text.find(']') + 1 : text.rfind(':');
  if (nameEnd == 0) return std::nullopt;  // An unclosed "[".
  Authority authority{.name = Lowered(text.substr(0, nameEnd)), .port = std::nullopt};
  if (nameEnd < text.size()) {
    if (text[nameEnd] != ':') return std::nullopt;
    authority.port = PortNumber(text.substr(nameEnd + 1));
    if (!authority.port) return std::nullopt;
  }
  return authority;
}

bool ChangesNothing(std::string_view method) { return method == "GET" || method == "HEAD" || method == "OPTIONS"; }

// An origin of this server's own: plain HTTP, to one of this machine's names, on this port.
bool IsOwnOrigin(std::string_view origin, int port) {
  constexpr std::string_view kScheme = "http://";
  if (!origin.starts_with(kScheme)) return false;
  const auto authority = ReadAuthority(origin.substr(kScheme.size()));
  return authority && IsLoopbackName(authority->name) && authority->port.value_or(kDefaultPort) == port;
}

}  // namespace

int GuardStatus(const IncomingRequest& head, int port) {
  if (const std::string* host = head.Header("Host")) {
    const auto authority = ReadAuthority(*host);
    if (!authority) return http_status::kBadRequest;
    // A page under a foreign name that resolves to this machine still sends that name as Host.
    if (!IsLoopbackName(authority->name)) return http_status::kForbidden;
  }
  const std::string* origin = head.Header("Origin");
  if (origin && !ChangesNothing(head.method) && !IsOwnOrigin(*origin, port)) return http_status::kForbidden;
  return 0;
}

}  // namespace trellway
