/*
 * Imitates a social network with one fixed account. LogIn, GraphGet, AppRequest and Pay each pass
 * Answer a function that builds the successful reply, and Answer decides, when the reply falls
 * due, whether that function runs or another scripted outcome is sent.
 */
#include "platform/standins/social_standin.h"

#include <nlohmann/json.hpp>

namespace trellway {
namespace {

using nlohmann::json;

constexpr char kUserId[] = "1000001";
constexpr char kAccessToken[] = "local-test-account";
constexpr char kRefusal[] = R"({"error":"refused"})";
constexpr char kFriends[] = R"({"data":[{"id":"1000002","name":"Test Friend","first_name":"Friend",)"
                            R"("picture":{"data":{"is_silhouette":true,"url":""}}}]})";

}  // namespace

void SocialStandin::Initialize(Owned<> done) {
  initialized = true;
  replies.Post(script.delay, std::move(done));
}

std::string SocialStandin::AccessToken() const { return IsLoggedIn() ? kAccessToken : ""; }

std::string SocialStandin::UserId() const { return IsLoggedIn() ? kUserId : ""; }

void SocialStandin::Answer(Callback done, std::function<std::string()> accept) {
  replies.Post(script.delay, [this, done = std::move(done), accept = std::move(accept)] {
    // Looked at when the delay is over, not when the call is made, so going offline in between
    // turns an accepted call into a failure.
    switch (network.IsOffline() ? Script::Answer::Fail : script.answer) {
      case Script::Answer::Accept:
        return done({.raw = accept()});
      case Script::Answer::Cancel:
        return done({.raw = R"({"cancelled":true})", .cancelled = true});
      case Script::Answer::Refuse:
        // A refusal arrives as JSON in raw with error unset, while Fail sets error and no raw.
        return done({.raw = kRefusal});
      case Script::Answer::Fail:
        return done({.error = "the social network is unreachable"});
      case Script::Answer::Garble:
        return done({.raw = "<html>"});
    }
  });
}

void SocialStandin::LogIn(std::vector<std::string> permissions, Callback done) {
  Answer(std::move(done), [this, permissions = std::move(permissions)] {
    // Runs only for an accepted answer, so a cancelled or failed login grants nothing. Grants
    // still held from before are kept and listed in the reply too.
    granted.insert("public_profile");
    granted.insert(permissions.begin(), permissions.end());
    return json{{"user_id", kUserId}, {"permissions", granted}}.dump();
  });
}

void SocialStandin::GraphGet(const std::string& query, Callback done) {
  Answer(std::move(done), [this, query] { return GraphReply(query); });
}

std::string SocialStandin::GraphReply(const std::string& query) const {
  // Matched on the whole query, parameters included, and before the login check, so a script can
  // answer for a logged-out player.
  if (script.graphReplies.contains(query)) return script.graphReplies.at(query);
  if (!IsLoggedIn()) return kRefusal;
  // "/me?fields=name" becomes "/me"; without a "?" find returns npos and the whole query is kept.
  const std::string path = query.substr(0, query.find('?'));
  if (path == "/me") return json{{"id", kUserId}, {"first_name", "Test"}, {"name", "Test Player"}}.dump();
  if (path.ends_with("friends")) return kFriends;
  // A path not handled here gets an empty data array, not an error.
  json data = json::array();
  if (path == "/me/permissions") {
    for (const std::string& permission : granted) data.push_back({{"permission", permission}, {"status", "granted"}});
  }
  return json{{"data", data}}.dump();
}

void SocialStandin::AppRequest(const std::string&, const std::string&, std::vector<std::string> recipients,
                               Callback done) {
  Answer(std::move(done), [to = std::move(recipients)] { return json{{"request", "1"}, {"to", to}}.dump(); });
}

void SocialStandin::Pay(const std::string& productId, const std::string&, int quantity, Callback done) {
  Answer(std::move(done), [productId, quantity] {
    return json{{"product_id", productId},
                {"quantity", quantity},
                {"amount", "0.00"},
                {"purchase_token", "stand-in"},
                {"signed_request", "stand-in"}}
        .dump();
  });
}

}  // namespace trellway
