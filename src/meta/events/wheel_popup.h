// The base of the popups with a prize wheel: the spin, and the two buttons that start a free and a paid one.
#pragma once

#include <array>

#include "platform/audio/sound_manager.h"
#include "services/analytics/vocabulary.h"
#include "shell/popups/popup.h"

namespace trellway {

class Text;

class WheelPopup : public Popup {
 public:
  static constexpr std::size_t MaxItem = 8;
  static constexpr double kSectorDegrees = 360.0 / MaxItem;

  void OnDestroy() override { loopSound.Stop(); }

  bool enableButton = true;  // Not while the wheel runs or pays.
  int selectedRewardItemDataIndex = -1;

  // ---- Set by the template
  Ref<Object> rouletteBody;  // Turning it by i sectors brings sector i under the pointer.
  Ref<Object> selectBar;
  std::array<Ref<Object>, 2> ObjsSpinButton;  // Free and paid.
  Ref<Text> TextRetryCoinCount;
  Ref<Object> objCloseButton;

 protected:
  using Weights = std::array<int, MaxItem>;

  // Takes the coins for a spin; with too few, opens the shop and gives false.
  static bool PayForSpin(int price, CoinCategory category);
  // Only a paid spin may be declined with the close button.
  void OfferSpin(bool isFree);
  // Shuts off the buttons and every way of closing the popup, until Unlock.
  void Lock();
  void Unlock();
  // Turns the wheel onto a sector drawn by weight, and lets it rest there a moment.
  Routine Spin(Weights weights);

 private:
  Routine SpinFast();
  Routine SlowDownOnto(int sector);

  SoundSource loopSound;
};

}  // namespace trellway
