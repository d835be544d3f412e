// A request to the local server and its reply, as its routes see them.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "server/http_status.h"

namespace trellway {

constexpr std::string_view kGameServerPath = "/wex_bury/";

// Refuses the request being served: it is answered with this status and reason, and changes nothing.
class RequestError : public std::runtime_error {
 public:
  static constexpr int kMalformed = http_status::kBadRequest;
  static constexpr int kForbidden = http_status::kForbidden;
  static constexpr int kNotFound = http_status::kNotFound;
  static constexpr int kTooLarge = http_status::kContentTooLarge;
  static constexpr int kServerFault = http_status::kServerFault;

  explicit RequestError(const std::string& reason, int status = kMalformed) : runtime_error(reason), status(status) {}

  int status;
};

struct ServerRequest {
  // What follows "/wex_bury/" in the path, such as "game_data"; empty for a request to another service.
  std::string Command() const;

  bool Has(const std::string& field) const { return fields.contains(field); }
  // Empty when the field is absent.
  std::string Text(const std::string& field) const;
  // Throws RequestError when the field is absent or no whole number.
  int Number(const std::string& field) const;

  std::string method;
  std::string path;
  std::map<std::string, std::string> fields;  // Of the query and the form together.
  std::string body;
  bool oversized = false;  // The body was too large to take, and is not here.
};

struct ServerReply {
  static ServerReply Json(const nlohmann::json& body);
  // The connection breaks before the reply is complete.
  static ServerReply Dropped() { return {.dropped = true}; }

  int status = http_status::kOk;
  std::string contentType = "application/json";
  std::string body;
  bool dropped = false;
};

}  // namespace trellway
