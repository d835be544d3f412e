/*
 * Takes one command through its life: the constructor fixes the address and turns the request into
 * text, Pack builds the HTTP request from that text, UnPack turns the reply into a record, and
 * Complete hands it to the handler. UnPack has to run before Complete, which otherwise delivers
 * null.
 */
#include "data/net/web_command.h"

#include <fmt/format.h>

#include "data/net/json_rows.h"
#include "data/net/network_manager.h"
#include "engine/diagnostics/log.h"
#include "platform/codec.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

constexpr double kConnectSeconds = 10;
constexpr double kTimeoutSeconds = 30;

std::string AddressOf(WebCommandBase::Kind kind, std::string_view subUrl) {
  const bool forMapTool = kind == WebCommandBase::Kind::FormForMapTool;
  const NetworkManager* network = NetworkManager::Instance();
  const std::string& base = forMapTool ? network->MapToolURL : network->URL;
  // With no base configured the address is empty, not a bare sub-path.
  if (base.empty()) return {};
  return fmt::format("{}{}{}", base, subUrl, forMapTool ? "?is_mobile=m" : "");
}

std::string JsonOf(const ReqPacketBase& req) {
  nlohmann::json record = nlohmann::json::object();
  req.Write(record);
  return ToJsonText(record);
}

HttpFields FormOf(std::string_view recordText) {
  const nlohmann::json record = Utils::JsonToDict(recordText);
  HttpFields fields;
  for (const auto& [name, value] : record.items()) {
    // Strings go out bare and other values as JSON text: "a" is sent as a, 5 as 5 and a list as
    // [1,2]. Null fields are left out.
    if (!value.is_null()) fields.emplace_back(name, value.is_string() ? value.get<std::string>() : value.dump());
  }
  return fields;
}

}  // namespace

WebCommandBase::WebCommandBase(Kind kind, std::string_view subUrl, const ReqPacketBase& req)
    : SubUrl(subUrl),
      URL(AddressOf(kind, subUrl)),
      requestBodyJson(kind == Kind::Json),
      IsRetComressed(kind == Kind::Form && req.zip == 1),
      RequestString(JsonOf(req)) {}

HttpRequest WebCommandBase::Pack() const {
  HttpRequest request =
      requestBodyJson ? HttpRequest::PostJson(URL, RequestString) : HttpRequest::PostForm(URL, FormOf(RequestString));
  request.connectSeconds = kConnectSeconds;
  request.timeoutSeconds = kTimeoutSeconds;
  return request;
}

void WebCommandBase::UnPack(std::string_view body) {
  // Made afresh for each body, so nothing of an earlier reply remains.
  res = MakeResponse();
  try {
    res->originalJson = IsRetComressed ? Gunzip(body) : std::string(body);
    res->Read(nlohmann::json::parse(res->originalJson));
  } catch (const std::exception&) {
    // The parser's message quotes the reply, which may echo the access token.
    LogInfo("the reply to {} cannot be read", SubUrl);
    res.reset();
  }
}

void WebCommandBase::Complete() const {
  // The cast of a null record gives null, so an unreadable reply skips this check and reaches the
  // handler as null.
  if (const auto* report = dynamic_cast<const IPacketBaseError*>(res.get())) {
    // An error is held back when crypt_fail is 0, but delivered when it is 1 or more, so the
    // handler can see that failure. A missing block is held back in either case.
    if (!report->ResultBlock() || (report->IsError() && res->crypt_fail < 1)) return;
  }
  Deliver(res.get());
}

}  // namespace trellway
