/*
 * Posts a purchase and its receipt to the game server as a form, and reads the verdict from the
 * JSON reply, whose text the caller passes to IsAccepted once the call is done.
 */
#include "meta/store/iap_pay_logger.h"

#include <nlohmann/json.hpp>

#include "data/net/packet_base.h"
#include "data/player_data_manager.h"
#include "services/voskel_game_settings.h"
#include "shell/util/json_fields.h"

namespace trellway {

std::string IAPPayLogger::URL() { return ServiceUrl(VoskelGameSettings::GameServerURL(), "payment"); }

// Level and coins are read at the moment of sending. ProcessPurchase sends before it grants, so
// the coins do not yet include the purchase.
HttpFields IAPPayLogger::GetIAPLogWWWForm(const PaymentRecord& payment) {
  const auto* player = PlayerDataManager::Instance();
  return {{"device", NetCommonData::GetStoreMarket()},
          {"price", payment.oldPrice},
          {"device_id", payment.device_id},
          {"currency_code", payment.currency_code},
          {"currency_price", payment.currency_price},
          {"order_id", payment.order_id},
          {"receipt", payment.receipt},
          {"at_level", std::to_string(player->CurrentLevelNo)},
          {"at_coin", std::to_string(player->Coin)}};
}

HttpCall IAPPayLogger::SendIAPLog(const PaymentRecord& payment) {
  return Http().Send(HttpRequest::PostForm(URL(), GetIAPLogWWWForm(payment)));
}

bool IAPPayLogger::IsAccepted(std::string_view replyText) {
  // Broken JSON yields a discarded value, in which find meets nothing, so it counts as a refusal.
  const auto reply = nlohmann::json::parse(replyText, nullptr, /*allow_exceptions=*/false);
  const auto verdict = reply.find("m_PAYMENT");
  if (verdict == reply.end() || !verdict->is_object()) return false;
  int error = 0;
  ReadField(*verdict, "error", error);
  return error == 0;
}

}  // namespace trellway
