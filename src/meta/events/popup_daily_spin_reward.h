// The daily bonus wheel: one free spin a day, and any number for coins.
#pragma once

#include "engine/draw/sprite.h"
#include "meta/events/wheel_popup.h"

namespace trellway {

class Image;

class PopupDailySpinReward : public WheelPopup {
 public:
  static constexpr int RetryCoinCount = 5;

  void Start() override;
  void OnEventClose() override;
  void OnPressSpin();

  // ---- Set by the template
  Ref<Image> boardImage;
  std::array<Sprite, 2> boardSprites;  // Free and paid.
  std::array<Ref<Image>, MaxItem> ImageRewardItems;
  std::array<Ref<Text>, MaxItem> TextRewardItemValues;

 private:
  void UpdateSpinData();
  Routine waitSpinResult();

  bool spinByCoin = false;  // Of the sectors on show; midnight does not change it while the wheel runs.
};

}  // namespace trellway
