/*
 * Sells products through the network's own store and keeps the list of what it offers. A purchase
 * stores its callbacks and opens the payment; the result is then either turned into a failure
 * reason or consumed and sent on for a receipt check, whose verdict picks the callback. The
 * product list supplies currency and price text, and its arrival marks the store as initialised.
 */
#include <algorithm>

#include <fmt/core.h>

#include "data/player_data_manager.h"
#include "meta/store/iap_manager.h"
#include "platform/codec.h"
#include "platform/services/social.h"
#include "services/social/facebook_manager.h"

namespace trellway {

void FacebookManager::PurchaseItem(const std::string& productID, Owned<> success, Owned<PurchaseFailureReason> fail) {
  purchaseTargetProductID = productID;
  // Both callbacks are stored before the payment opens because the result handler reads them from
  // these members. They belong to the latest purchase.
  onPurchaseSuccess = std::move(success);
  onPurchaseFail = std::move(fail);
  Social().Pay(productID, "purchaseiap", 1,
               {this, [this](const SocialResult& result) { CallbackInAppResult(result); }});
}

void FacebookManager::CallbackInAppResult(const SocialResult& result) {
  const std::string productId = ReadText(result, "product_id");
  // ReadText gives empty text for a missing member, so a reply without a product id or a signed
  // request counts as a failure even when no error is set.
  if (!result.error.empty() || productId.empty() || ReadText(result, "signed_request").empty()) {
    purchaseTargetProductID.clear();
    // An error outranks the cancelled flag: with both set, the reason is PaymentDeclined.
    const bool cancelled = result.error.empty() && result.cancelled;
    return onPurchaseFail(cancelled ? PurchaseFailureReason::UserCancelled : PurchaseFailureReason::PaymentDeclined);
  }

  Consume(result);
  // The player has paid by now, so a product that is not in the list is checked all the same.
  const ProductInfo* product = GetProductInfo(productId);
  const std::string amount = ReadText(result, "amount");
  const PaymentRecord payment{.order_id = productId,
                              .currency_code = product ? product->price_currency_code : "",
                              .currency_price = amount,
                              .oldPrice = amount,
                              .device_id = PlayerDataManager::GetDeviceID(),
                              .receipt = result.raw};
  // Success is reported only from here, after the receipt check has answered.
  const auto onVerdict = [this](bool accepted) {
    accepted ? onPurchaseSuccess() : onPurchaseFail(PurchaseFailureReason::PaymentDeclined);
  };
  StartRoutine(IAPManager::CheckIAPReceiptVerify(payment, {this, onVerdict}));
}

void FacebookManager::CallbackProductList(const SocialResult& result) {
  // A reply that was not accepted keeps the earlier list and does not mark the store as
  // initialised.
  if (OutcomeOf(result) != SocialOutcome::Accepted) return;
  _listProductInfo = ReadProducts(result);
  IAPManager::Instance()->IsStoreInitialized = true;
}

// The pointer leads into the list itself, so it must not be kept across a new product list, which
// replaces the elements.
const ProductInfo* FacebookManager::GetProductInfo(const std::string& productID) const {
  const auto product = std::ranges::find(_listProductInfo, productID, &ProductInfo::product_id);
  return product != _listProductInfo.end() ? &*product : nullptr;
}

std::string FacebookManager::GetProductMoneyString(const std::string& productID) const {
  const ProductInfo* product = GetProductInfo(productID);
  return product ? product->price : "$0.01";
}

void FacebookManager::Consume(const SocialResult& result) {
  const std::string token = ReadText(result, "purchase_token");
  if (token.empty()) return;
  // The purchase token is part of the path, so it is encoded to keep a special character from
  // changing the address.
  Social().GraphPost(fmt::format("/{0}/consume?access_token={1}", UrlEncode(token), UrlEncode(*fbAccessToken)), {});
}

// Every product is consumed when it is bought, so the list holds nothing to hand out.
void FacebookManager::Restore() { Social().GraphGet("/app/purchases?access_token=" + UrlEncode(*fbAccessToken), {}); }

}  // namespace trellway
