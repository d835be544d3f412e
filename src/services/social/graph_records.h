// The records in the social network's replies.
#pragma once

#include <string>
#include <vector>

namespace trellway {

struct SocialResult;

struct FB_Friends_Pictrue_Data {
  bool is_silhouette = false;
  std::string url;
};

struct FB_Friends_Picture {
  FB_Friends_Pictrue_Data data;
};

struct FB_Friends_Data {
  std::string id;
  std::string first_name;
  FB_Friends_Picture picture;
};

struct FB_Friends {
  std::vector<FB_Friends_Data> data;
};

// A request that was sent to friends.
struct FB_Request {
  std::string request;
  std::vector<std::string> to;
};

// A product of the network's own store.
struct ProductInfo {
  std::string product_id;
  std::string price;  // As the player reads it.
  std::string price_currency_code;
  int price_amount_cents = 0;
};

enum class SocialOutcome { Accepted, Cancelled, Refused, Unreachable, Unreadable };

// Refused only when the reply says so; one that is no JSON object is unreadable.
SocialOutcome OutcomeOf(const SocialResult& result);

// The rest read what they can of a reply, and leave out what is missing or of another type.
FB_Friends ReadFriends(const SocialResult& result);
FB_Request ReadRequest(const SocialResult& result);
std::vector<ProductInfo> ReadProducts(const SocialResult& result);
std::string ReadText(const SocialResult& result, const char* member);
bool GrantsPermission(const SocialResult& result, const std::string& permission);

}  // namespace trellway
