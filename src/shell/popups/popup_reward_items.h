// Shows up to three items that the player has just been given, and may offer to double one for an ad.
#pragma once

#include <array>
#include <span>
#include <string>

#include "data/server_item_index.h"
#include "shell/popups/popup.h"

namespace trellway {

class Image;
class Text;

// The opener grants the reward, opens the popup and calls one of the SetData forms at once.
class PopupRewardItems : public Popup {
 public:
  static constexpr std::size_t kSlotCount = 3;

  struct Slot {
    Ref<Object> root;
    Ref<Image> ImageRewardItem;
    Ref<Text> TextRewardValue;
    Ref<Text> TextMoveValue;
  };

  void SetData(ServerItemIndex item_index, int value, bool enalbeRewardVideoAD = false);
  void SetData(ServerItemIndex item_index, int value, int moveCount, bool enalbeRewardVideoAD);
  void SetData(std::span<const RewardItemData> data);
  void SetDataUserCSReward(ServerItemIndex item_index, int value, const std::string& csRewardMessage);

  void Start() override;
  void OnEventClose() override;
  void OnPressClaim() { OnEventClose(); }
  void OnPressDoubleRewardForWatchAD();
  void RecevieRewardWatchAD(bool success);

  Ref<Object> gridRoot;
  std::array<Slot, kSlotCount> items;
  Ref<Object> ObjButtonRewardVideoAD;
  Ref<Object> ObjButtonClaim;
  Ref<Object> ObjUserCSRewardPanel;
  Ref<Text> TextUserCSRewardMessage;

 private:
  void SetGrid(std::size_t count);
  void SetItem(std::size_t index, const RewardItemData& item);

  RewardItemData firstItem;
  RewardItemData recvedRewardItemData;  // What an ad doubles.
};

}  // namespace trellway
