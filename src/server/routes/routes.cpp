/*
 * Dispatch looks up a route by path and method, opens a database transaction, runs the route's
 * handler and commits only when the handler has returned. An exception leaves the transaction
 * uncommitted and is turned into an error reply here. Command wraps a handler that only builds
 * JSON into a full route, adding the members that each game command's reply carries.
 */
#include "server/routes/routes.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/diagnostics/log.h"
#include "platform/codec.h"

namespace trellway {
namespace {

using nlohmann::json;

Routes AllRoutes() {
  const Routes services[] = {TableRoutes(), EditorRoutes(), PlayerRoutes(), PromotionRoutes()};
  Routes routes;
  for (const Routes& service : services) routes.insert(routes.end(), service.begin(), service.end());
  return routes;
}

const Route* FindRoute(const ServerRequest& request) {
  // Built on the first request and not changed afterwards, so the pointer returned below stays
  // valid for the whole run. The first match wins, so the order in AllRoutes decides between
  // routes that overlap.
  static const Routes routes = AllRoutes();
  const auto found = std::ranges::find_if(routes, [&](const Route& route) {
    const bool takesPath =
        route.path.ends_with('/') ? request.path.starts_with(route.path) : request.path == route.path;
    return takesPath && route.method == request.method;
  });
  return found == routes.end() ? nullptr : &*found;
}

ServerReply Refusal(const RequestError& error, const std::string& verdictBlock = "") {
  const json refusal = {{"result", "fail"}, {"error", error.status}, {"message", error.what()}};
  // The HTTP status stays 200 here; the block's "error" member still carries the real one.
  if (!verdictBlock.empty()) return ServerReply::Json({{verdictBlock, refusal}});
  ServerReply reply = ServerReply::Json(refusal);
  reply.status = error.status;
  return reply;
}

}  // namespace

Route Command(std::string_view name, json (*handle)(ServerContext&, const ServerRequest&)) {
  return {"POST", fmt::format("{}{}", kGameServerPath, name),
          [handle](ServerContext& context, const ServerRequest& request) {
            json body = {{"crypt_fail", 0},
                         {"network_result", 0},
                         {"order", request.Has("order") ? request.Number("order") : 0}};
            json members = handle(context, request);
            // The handler's members come second, so one named "order" or "network_result" replaces
            // the default above.
            for (auto& [key, value] : members.items()) body[key] = std::move(value);
            ServerReply reply = ServerReply::Json(body);
            if (request.Text("zip") != "1") return reply;
            return ServerReply{.contentType = "application/gzip", .body = Gzip(reply.body)};
          }};
}

json SuccessBlock(json members) {
  members["result"] = "success";
  members["error"] = 0;
  return members;
}

ServerReply Dispatch(ServerContext& context, const ServerRequest& request) {
  const Route* route = FindRoute(request);
  if (!route) return Refusal(RequestError("No such command", RequestError::kNotFound));
  try {
    if (request.oversized) throw RequestError("The request is too large", RequestError::kTooLarge);
    CheckFieldLengths(request);
    Database::Transaction transaction(context.database);
    ServerReply reply = route->handle(context, request);
    // Committing before the return means that a failed commit is answered as an error too, not as
    // a success.
    transaction.Commit();
    return reply;
  } catch (const RequestError& error) {
    return Refusal(error, route->verdictBlock);
  } catch (const json::exception&) {
    // Its own message may quote the request, and with it a token.
    return Refusal(RequestError("The request holds malformed JSON or text"), route->verdictBlock);
  } catch (const std::exception& error) {
    // This clause must stay last: the two exception types above derive from std::exception and
    // would be swallowed by it.
    LogError("The local server failed on {}: {}", route->path, error.what());
    return Refusal(RequestError(error.what(), RequestError::kServerFault));
  }
}

}  // namespace trellway
