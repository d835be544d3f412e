/*
 * Reads the fields of a request strictly and turns JSON into a reply body.
 */
#include "server/server_message.h"

#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace trellway {

std::string ServerRequest::Command() const {
  return path.starts_with(kGameServerPath) ? path.substr(kGameServerPath.size()) : "";
}

std::string ServerRequest::Text(const std::string& field) const { return Has(field) ? fields.at(field) : ""; }

int ServerRequest::Number(const std::string& field) const {
  const std::string text = Text(field);
  const char* const end = text.data() + text.size();
  int number = 0;
  const auto parsed = std::from_chars(text.data(), end, number);
  // An absent field is empty text and fails here, as do "12a", which leaves a rest, and a number
  // too large for int.
  if (parsed.ec != std::errc() || parsed.ptr != end)
    throw RequestError(fmt::format("{} must be a whole number", field));
  return number;
}

ServerReply ServerReply::Json(const nlohmann::json& body) {
  // Invalid UTF-8 is replaced in the output; the default handler would throw.
  return {.body = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

}  // namespace trellway
