// The three-reel slot machine of the server's events: one free spin a day, paid spins, and a lucky one after ten.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/net/table_rows.h"
#include "data/server_item_index.h"
#include "services/analytics/vocabulary.h"
#include "shell/input_lock.h"
#include "shell/popups/popup.h"
#include "shell/util/proportion_value.h"

namespace trellway {

class Image;
class ServerDataSlotEvent;
class Slider;
class SlotGameReel;
class Text;
class UserLocalSlotTime;

class SlotMachine : public Popup {
 public:
  static constexpr int MAX_LUCKY_GAUGE = 10;
  static constexpr std::size_t kReelCount = 3;

  struct PayTableItem {
    std::size_t itemIndex = 0;  // Of the event's reward rows.
    Ref<Text> txt;
    std::array<Ref<Image>, kReelCount> symbols;
  };

  void Start() override;
  void Update() override;
  void OnDestroy() override { input.Release(); }
  void OnEventClose() override;

  void OnEventSpin();
  void OnEventFreeSpin();

  // The item's place on the strip.
  static int GetImageIndex(ServerItemIndex item);

  // ---- Set by the template
  Ref<Object> ObjView;
  Ref<Object> ObjButtonFreeSpin;
  Ref<Object> ObjButtonSpin;
  Ref<Slider> sliderLuckyGauge;
  Ref<Text> textLucyGaugeValue;
  Ref<Object> ObjReelMatchEffect;
  Ref<Text> textSpinCost;
  Ref<Text> textTimer;
  Ref<Object> objFreeSpinTimer;
  Ref<Object> ObjLucySlotMachine;  // Only on a machine that lights up for its lucky spin.
  std::vector<PayTableItem> listPayTables;
  std::array<Ref<SlotGameReel>, kReelCount> slotGameReels;

 protected:
  // What sets one event's machine apart.
  struct Season {
    const ServerDataSlotEvent* serverData;
    UserLocalSlotTime* userLocalData;
    int* luckyGauge;
    CoinCategory spinCategory;
    ItemEarnedBy earnedBy;
  };

  virtual Season SetData() const = 0;
  virtual void SaveLuckyGauge() const = 0;
  virtual void OfferPaidSpin(bool isOffered) { ObjButtonSpin->SetActive(isOffered); }
  // What a reward row pays; None for an item that is on no reel.
  virtual ServerItemIndex ItemPaidFor(const PacketDataSpecEventReward& row) const;
  virtual void BeforeReward() const {}
  virtual void AfterSpin() {}

  PacketDataSpecEventReward reward;
  bool IsFreeSpinAction = false;

 private:
  std::vector<ProportionValue<std::size_t>> DrawTable() const;
  bool RunSpin();
  std::array<int, kReelCount> SetReel() const;
  Routine runSpin();
  Routine waitReelMatchEffect(RewardItemData prize);
  void ShowReward(const RewardItemData& prize);
  std::string GetAppEventCoinResultName() const;

  bool IsLucky() const { return *season.luckyGauge >= MAX_LUCKY_GAUGE; }
  void UpdateLuckyGauge();
  void SetFreeSpinObject();
  void SetPayTablesCount();
  Routine RunFreeSpinTimer();
  void OpenShopPopup() const;

  Season season{};
  InputLock input;
  bool isSpinning = false;
  bool usesDailySpin = false;  // Fixed at the tap, as midnight may pass while the reels run.
};

// Halloween's.
class PopupSlotGame : public SlotMachine {
 private:
  Season SetData() const override;
  void SaveLuckyGauge() const override;
  void BeforeReward() const override;
};

class PopupSaintPatrick : public SlotMachine {
 public:
  std::vector<Ref<Object>> _endTableEffect;  // A highlight for each line of the pay table, hidden at first.

 private:
  Season SetData() const override;
  void SaveLuckyGauge() const override;
  void OfferPaidSpin(bool isOffered) override;
  ServerItemIndex ItemPaidFor(const PacketDataSpecEventReward& row) const override;
  void AfterSpin() override;

  std::size_t _tableIdx = 0;
};

}  // namespace trellway
