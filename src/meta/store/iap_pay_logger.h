// The payment form that tells the game server of a purchase, and the verdict in its reply.
#pragma once

#include <string>
#include <string_view>

#include "platform/http.h"

namespace trellway {

struct PaymentRecord {
  std::string order_id;  // The product's id.
  std::string currency_code;
  std::string currency_price;
  std::string oldPrice;  // The list price in US cents.
  std::string device_id;
  std::string receipt;
};

struct IAPPayLogger {
  static std::string URL();
  static HttpFields GetIAPLogWWWForm(const PaymentRecord& payment);
  // The call may be dropped by one who does not need the reply.
  static HttpCall SendIAPLog(const PaymentRecord& payment);
  static bool IsAccepted(std::string_view replyText);
};

}  // namespace trellway
