// The purchases under way, kept in the save, so that what the player pays for reaches them even when the game ends
// before the store's purchase is settled.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "meta/store/checkout.h"

namespace trellway {

struct OrderBook {
  // Before the store is asked: the goods that a payment for this product brings. False, with nothing kept, when the
  // save cannot be written: nothing may be paid for that the game could not hand out after a sudden end.
  static bool Open(const Order& order);
  // The store refused, or the player cancelled, before paying.
  static void Drop(StoreProductType product);

  // The store has taken the payment. False when an earlier run booked this purchase's goods already and ended before
  // it could tell the store.
  static bool Pay(StoreProductType product, const std::string& transactionId);
  // The goods that were kept for the purchase; none when the save knew nothing of it.
  static std::optional<Order> Goods(const std::string& transactionId);
  // The goods are in the save. Saved at once, with them.
  static void Book(const std::string& transactionId);
  static void Forget(const std::string& transactionId);

  // Whether the store must start to settle what an earlier run left.
  static bool HasAny();
  // Once the store has handed over every purchase that it kept: the rest were never paid, or are settled.
  static void KeepOnly(const std::set<std::string>& transactionIds);
};

}  // namespace trellway
