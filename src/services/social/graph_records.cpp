/*
 * Turns the raw JSON of a network reply into plain records and sorts replies by outcome. The
 * readers do not check the outcome themselves: they go through helpers that answer a missing
 * member or list with an empty value, so a bad reply gives an empty record. Callers that must tell
 * failure from emptiness ask OutcomeOf first.
 */
#include "services/social/graph_records.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/services/social.h"
#include "shell/util/json_fields.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

using nlohmann::json;

// A value that is no object contains nothing, so lookups can be chained through missing levels and
// end in null.
json MemberOf(const json& record, const char* member) { return record.contains(member) ? record[member] : json(); }

json ListOf(const SocialResult& result, const char* member) {
  json list = MemberOf(Utils::JsonToDict(result.raw), member);
  return list.is_array() ? list : json::array();
}

}  // namespace

SocialOutcome OutcomeOf(const SocialResult& result) {
  if (!result.error.empty()) return SocialOutcome::Unreachable;
  // Parsing is told not to throw; malformed text gives a discarded value, which is no object and
  // is caught by the next line.
  const json reply = json::parse(result.raw, nullptr, false);
  if (!reply.is_object()) return result.cancelled ? SocialOutcome::Cancelled : SocialOutcome::Unreadable;
  // The order matters: a reply that holds an error and is also marked as cancelled counts as
  // Refused. The member's presence is enough, whatever its value.
  if (reply.contains("error_code") || reply.contains("error")) return SocialOutcome::Refused;
  if (result.cancelled || reply.contains("cancelled")) return SocialOutcome::Cancelled;
  return SocialOutcome::Accepted;
}

FB_Friends ReadFriends(const SocialResult& result) {
  FB_Friends friends;
  for (const json& row : ListOf(result, "data")) {
    FB_Friends_Data& each = friends.data.emplace_back();
    ReadField(row, "id", each.id);
    ReadField(row, "first_name", each.first_name);
    const json picture = MemberOf(MemberOf(row, "picture"), "data");
    ReadField(picture, "url", each.picture.data.url);
    // Only the JSON value true matches; a missing member, the number 1 or the text "true" leaves
    // this false.
    each.picture.data.is_silhouette = MemberOf(picture, "is_silhouette") == true;
  }
  return friends;
}

FB_Request ReadRequest(const SocialResult& result) {
  FB_Request request{.request = ReadText(result, "request")};
  for (const json& id : ListOf(result, "to")) {
    // The type is tested first because get would throw on an entry that is not a string.
    if (id.is_string()) request.to.push_back(id.get<std::string>());
  }
  return request;
}

std::vector<ProductInfo> ReadProducts(const SocialResult& result) {
  std::vector<ProductInfo> products;
  for (const json& row : ListOf(result, "data")) {
    ProductInfo& product = products.emplace_back();
    ReadField(row, "product_id", product.product_id);
    ReadField(row, "price", product.price);
    ReadField(row, "price_currency_code", product.price_currency_code);
    ReadField(row, "price_amount_cents", product.price_amount_cents);
  }
  return products;
}

std::string ReadText(const SocialResult& result, const char* member) {
  std::string text;
  ReadField(Utils::JsonToDict(result.raw), member, text);
  return text;
}

bool GrantsPermission(const SocialResult& result, const std::string& permission) {
  return std::ranges::any_of(ListOf(result, "data"), [&](const json& row) {
    // Both members must match in the same row, so a permission that is listed but declined does
    // not count as granted.
    return MemberOf(row, "permission") == permission && MemberOf(row, "status") == "granted";
  });
}

}  // namespace trellway
