// What the device remembers of the offers: the starter pack's window and the special-offer ladder.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace trellway {

class AbstractTimeData {
 public:
  virtual ~AbstractTimeData() = default;

  virtual void Init() = 0;
  virtual void Tick() = 0;
  virtual void FirstOpen() = 0;
  virtual void Clear() = 0;
  virtual bool IsFirstOpen() const = 0;

  std::string OpenTime;   // UTC in the stored form; empty when the window never opened.
  double RemainTime = 0;  // Seconds.
};

class StartPackData : public AbstractTimeData {
 public:
  void Init() override { LoadOpenStartTime(); }
  void Tick() override;
  void FirstOpen() override;
  // Marks the pack as bought.
  void Clear() override;
  bool IsFirstOpen() const override;

  bool IsOpenStartPackTime() const;

  bool IsBuy = false;

 private:
  void LoadOpenStartTime();
  void ChangeRemainTime();
  std::optional<double> SecondsSinceOpening() const;
};

class OfferData {
 public:
  void Init();
  bool IsActiveOffer(int lv) const;
  void SetOffer(int lv);
  int NextId() const;
  void SetBuyOffer(int isBuy) { IsPurchase = isBuy; }
  void CheatOffer(int value);

  static constexpr int MAXOFFERINDEX = 3;
  static constexpr int CONDITION_OFFER_1_MINLEVEL = 100;
  // Levels until the next offer, after one that was bought and one that was not.
  static constexpr int SUCCESS_LEVEL_TERM = 20;
  static constexpr int FAIL_LEVEL_TERM = 30;
  static constexpr std::array<std::array<int, 5>, MAXOFFERINDEX> RewardCount = {
      {{100, 1, 1, 1, 1}, {300, 2, 2, 2, 2}, {500, 3, 3, 3, 3}}};
  static constexpr std::array<int, MAXOFFERINDEX> SaleRate = {80, 90, 90};

  int PurchaseOfferId = 0;    // The rung, from 1.
  int LevelOfferAppear = -1;  // -1: never.
  int IsPurchase = -1;        // 1: the last offer was bought.

 private:
  void LoadOfferData();
  void Save() const;
};

}  // namespace trellway
