// A store that sells at list price behind a confirm sheet and charges nothing. Like a real store, it keeps the
// purchases that the game has not finished, in a file of the data folder, and hands them over again at the next start.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <vector>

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

  StoreStandin(ReplyQueue& replies, const ReachabilityStandin& network, std::filesystem::path dataDir);

  void Initialize(StoreConfiguration configuration, StoreListener listener) override;
  bool CanMakePayments() const override { return true; }
  const StoreProduct* FindProduct(std::string_view id) const override;
  void Purchase(const std::string& id) override;
  void FinishTransaction(const std::string& transactionId) override;
  void RestoreTransactions(Owned<bool> done) override;

  // Takes the payment for a product and hands the purchase over.
  void Deliver(const std::string& id);
  const std::vector<StorePurchase>& Unfinished() const { return unfinished; }

  Script script;

 private:
  std::optional<PurchaseFailureReason> Refusal(const std::string& id) const;
  void Ask(const StoreProduct& product);
  void Fail(const std::string& id, PurchaseFailureReason reason);
  void LoadUnfinished();
  // False, with a warning, when the file could not be written.
  bool SaveUnfinished() const;

  ReplyQueue& replies;
  const ReachabilityStandin& network;
  StoreListener listener;
  std::vector<StoreProduct> products;
  std::filesystem::path unfinishedFile;
  std::vector<StorePurchase> unfinished;
  Ref<Sheet> sheet;
  int transactions = 0;
};

}  // namespace trellway
