// PopupBonusLevelClearReward: three gift boxes after a bonus level. The first is free; the others cost coins or an ad.
#pragma once

#include <array>
#include <optional>

#include "engine/draw/sprite.h"
#include "engine/scene/template.h"
#include "platform/preferences.h"
#include "shell/popups/popup.h"

namespace trellway {

class Text;

// Open it without a close action: closing it goes on to the level's result by itself.
class PopupBonusLevelClearReward : public Popup {
 public:
  static constexpr int kBoxCount = 3;
  static constexpr int PRICE_COIN_FOR_OPEN = 3;
  static constexpr int PRICE_COIN_FOR_OPEN_ALL = 5;

  struct Box {
    Ref<Object> ObjRewardBox;  // Named by its index while it is closed.
    Ref<Object> ObjRewardBoxOpenAnimation;
    Ref<Text> TextPriceCoin;  // Its parent is the price tag, whose first child is the icon.
    Ref<Object> EnhancedEffect;
  };

  void Start() override;
  // Ignored until the free box has been opened, and while one is opening.
  void OnEventClose() override;

  void OnOpenRewardBox(Object* pressedObj);
  void OnOpenAll();
  void OpenRewardBox(Object* pressedObj, bool openByCoin);

  // ---- Set by the template
  std::array<Box, kBoxCount> boxes;
  Sprite iconPrice;  // Stands for an ad.
  Ref<Object> buttonOpenAll;
  Ref<Object> ObjCloseButton;
  Template ObjBaseRewardItem;  // With one Image and one Text below its root.
  bool openAll = false;        // Whether opening both boxes is reported as an event of its own.

 private:
  struct Opening {
    int previousCoin = 0;
    bool openByCoin = false;
    bool isLast = false;
    std::optional<Preferences::Hold> saves;  // Until the reward is granted.
  };

  void ShowPrice(const Box& box) const;
  static void TakeLidOff(const Box& box);
  Routine openAnimationBox(Box box, Opening opening);
  void OfferClosedBoxes();

  int remainRewardBoxCount = kBoxCount;
  bool IsPriceTypeAD = false;
  bool isAnimate = false;
};

}  // namespace trellway
