// The booster store: sells one kind of booster for coins during a level, in four sizes.
#pragma once

#include <vector>

#include "data/booster_type.h"
#include "data/net/table_rows.h"
#include "engine/scene/template.h"
#include "shell/popups/popup.h"

namespace trellway {

class Image;
class Text;

// One offer of the store.
class ItemsInGameStore : public Component {
 public:
  void SetItem(const PacketDataSpecItemData& offer, BoosterType booster, int position);
  void OnPressBuyItem();

  // ---- Set by the template
  Ref<Image> ImageBoosterIcon;
  std::vector<Ref<Object>> ObjsMark;  // By an offer's mark, from 1.
  Ref<Text> TextDiscount;             // Its parent is the badge.
  Ref<Text> TextCount;
  Ref<Text> TextCost;

 private:
  PacketDataSpecItemData itemData;
  BoosterType boosterType = BoosterType::NONE;
  int buyingItemListIndex = 0;
};

class PopupInGameItemStore : public Popup {
 public:
  static void OpenFor(BoosterType boosterType);
  // 0 for a booster that is not sold here.
  static int Get1BoosterPrice(BoosterType boosterType);

  void SetPopup(BoosterType boosterType, bool isTutorial);
  void OnEventClose() override;

  std::vector<Ref<ItemsInGameStore>> listItems;

  // ---- Set by the template
  Template ObjBaseItem;
  Ref<Object> listRoot;
  Ref<Text> TextTitle;
  Ref<Text> TextDesc;
};

}  // namespace trellway
