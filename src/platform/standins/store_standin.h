// A store that sells at list price behind a confirm sheet and charges nothing.
#pragma once

#include <optional>
#include <set>

#include "platform/services/store.h"
#include "platform/standins/reachability_standin.h"

namespace trellway {

class Sheet;

class StoreStandin : public StoreService {
 public:
  struct Script {
    double delay = 0;
    bool failsToInitialize = false;
    bool confirmsAtOnce = false;                   // Buys without the sheet.
    std::optional<PurchaseFailureReason> failure;  // Ends every purchase so, without the sheet.
    std::set<std::string> unavailable;             // Product ids; read at initialisation.
  };

  StoreStandin(ReplyQueue& replies, const ReachabilityStandin& network) : replies(replies), network(network) {}

  void Initialize(StoreConfiguration configuration, StoreListener listener) override;
  bool CanMakePayments() const override { return true; }
  const StoreProduct* FindProduct(std::string_view id) const override;
  void Purchase(const std::string& id) override;
  void RestoreTransactions(Owned<bool> done) override;

  // Hands over a paid purchase, as a store does with one that an earlier run left unfinished.
  void Deliver(const std::string& id);

  Script script;

 private:
  std::optional<PurchaseFailureReason> Refusal(const std::string& id) const;
  void Ask(const StoreProduct& product);
  void Fail(const std::string& id, PurchaseFailureReason reason);

  ReplyQueue& replies;
  const ReachabilityStandin& network;
  StoreListener listener;
  std::vector<StoreProduct> products;
  Ref<Sheet> sheet;
  int transactions = 0;
};

}  // namespace trellway
