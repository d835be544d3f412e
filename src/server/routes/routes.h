// What the local server answers: each file of this folder offers the routes of one service.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "server/local_server.h"
#include "server/table_store.h"

namespace trellway {

// What a handler works with. Handlers run one at a time, each in a transaction that an exception takes back.
struct ServerContext {
  const LocalServerOptions& options;
  Database& database;
  TableStore& tables;
  std::string origin;
};

struct Route {
  std::string method;
  std::string path;  // One that ends in "/" also takes every path below it.
  std::function<ServerReply(ServerContext&, const ServerRequest&)> handle;
  // For a client that takes any error status as consent: refusals go in this block of a reply with status 200.
  std::string verdictBlock;
};

using Routes = std::vector<Route>;

// A game-server command: a POST under "/wex_bury/" whose handler gives the reply's own members.
Route Command(std::string_view name, nlohmann::json (*handle)(ServerContext&, const ServerRequest&));

// A block of a reply that reports success, with these further members.
nlohmann::json SuccessBlock(nlohmann::json members);

Routes TableRoutes();
Routes EditorRoutes();
Routes PlayerRoutes();
Routes PromotionRoutes();

// Finds the request's route and runs it. A refusal or a failure becomes an error reply.
ServerReply Dispatch(ServerContext& context, const ServerRequest& request);

int StoreNotice(Database& database, const UserNotice& notice);

// Refuses a field that is longer than the game ever sends, before it can be stored.
void CheckFieldLengths(const ServerRequest& request);

}  // namespace trellway
