// What the server keeps for each player: plays, notices, payments and the cloud save.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/codec.h"
#include "server/routes/routes.h"

namespace trellway {
namespace {

using nlohmann::json;

// A cloud save is a flat record of a few dozen numbers and one short list of counters.
constexpr std::size_t kMaxCloudSaveBytes = 16 * 1024;

json Acknowledge(ServerContext&, const ServerRequest&) { return json::object(); }

json GameStart(ServerContext& context, const ServerRequest& request) {
  const auto play = context.database.Run("INSERT INTO plays (device_id, gid) VALUES (?, ?) RETURNING game_key",
                                         {request.Text("device_id"), request.Number("gid")});
  return {{"m_PLAY", SuccessBlock({{"game_key", play.at(0).Number(0)}})}};
}

// The short form of this command is only sent for a win; the long one says how the play ended.
json GameEnd(ServerContext& context, const ServerRequest& request) {
  const int cleared = request.Has("level_cleared") ? request.Number("level_cleared") : 1;
  context.database.Run(
      "UPDATE plays SET used_move = ?, cleared = ? "
      "WHERE game_key = (SELECT max(game_key) FROM plays WHERE device_id = ? AND gid = ?)",
      {request.Number("used_move"), cleared, request.Text("device_id"), request.Number("gid")});
  return json::object();
}

json GetUserNotice(ServerContext& context, const ServerRequest& request) {
  json notices = json::array();
  for (const Database::Row& row :
       context.database.Run("SELECT nid, message, item_idx, item_count FROM notices WHERE device_id IN ('', ?1) "
                            "AND nid NOT IN (SELECT nid FROM read_notices WHERE device_id = ?1) ORDER BY nid",
                            {request.Text("device_id")})) {
    notices.push_back({{"nid", row.Number(0)},
                       {"uid", 0},
                       {"message", row.Text(1)},
                       {"item_idx", row.Number(2)},
                       {"item_count", row.Number(3)},
                       {"is_read", 0}});
  }
  return {{"m_USER_NOTICE", SuccessBlock({{"user_notice", std::move(notices)}})}};
}

json ReadUserNotice(ServerContext& context, const ServerRequest& request) {
  context.database.Run("INSERT OR IGNORE INTO read_notices SELECT nid, ? FROM notices WHERE nid = ?",
                       {request.Text("device_id"), request.Number("nid")});
  return json::object();
}

// There is no store to ask here, so a payment stands when it names a product, a price and a receipt. A receipt that
// was checked before is accepted again and kept once.
json Payment(ServerContext& context, const ServerRequest& request) {
  const std::string product = request.Text("order_id");
  const std::string receipt = request.Text("receipt");
  const int price = request.Number("price");
  if (product.empty() || receipt.empty() || price < 0)
    throw RequestError("A payment needs a product, a price and a receipt");
  context.database.Run("INSERT OR IGNORE INTO payments VALUES (?, ?, ?, ?)",
                       {request.Text("device_id"), product, price, Sha256Hex(receipt)});
  return {{"m_PAYMENT", SuccessBlock(json::object())}};
}

// A cloud save belongs to whoever holds the token that it was saved with; the token itself is never stored.
std::string AccountOf(const std::string& accessToken) {
  if (accessToken.empty()) throw RequestError("The cloud save is for signed-in players", RequestError::kForbidden);
  return Sha256Hex(accessToken);
}

json LoadUserData(ServerContext& context, const ServerRequest& request) {
  const auto saved = context.database.Run("SELECT user_data FROM cloud_saves WHERE token_digest = ?",
                                          {AccountOf(request.Text("access_token"))});
  // The game asks again until it gets a record, and keeps its own progress when the record's level is 0.
  const json newPlayer = {{"gid", 0}, {"first_play", 1}};
  return {{"f_USER_DATA", saved.empty() ? newPlayer : json::parse(saved[0].Text(0))}};
}

json SaveUserData(ServerContext& context, const ServerRequest& request) {
  const json body = json::parse(request.body);
  const json& record = body.at("user_data");
  if (!record.is_object() || !std::all_of(record.begin(), record.end(), std::mem_fn(&json::is_primitive))) {
    throw RequestError("user_data must be a flat record");
  }
  const std::string stored = record.dump();
  if (stored.size() > kMaxCloudSaveBytes) throw RequestError("user_data is too large", RequestError::kTooLarge);
  context.database.Run("INSERT OR REPLACE INTO cloud_saves VALUES (?, ?)",
                       {AccountOf(body.value("access_token", "")), stored});
  return json::object();
}

}  // namespace

int StoreNotice(Database& database, const UserNotice& notice) {
  const auto stored =
      database.Run("INSERT INTO notices (device_id, message, item_idx, item_count) VALUES (?, ?, ?, ?) RETURNING nid",
                   {notice.deviceId, notice.message, notice.itemIndex, notice.itemCount});
  return stored.at(0).Number(0);
}

Routes PlayerRoutes() {
  Route payment = Command("payment", Payment);
  payment.verdictBlock = "m_PAYMENT";
  return {payment,
          Command("resume", Acknowledge),
          Command("game_start", GameStart),
          Command("game_end", GameEnd),
          Command("get_user_notice", GetUserNotice),
          Command("read_user_notice", ReadUserNotice),
          Command("canvas/load", LoadUserData),
          Command("canvas/save", SaveUserData)};
}

}  // namespace trellway
