/*
 * Sells boosters for coins from a fixed table that has one shelf for each booster. SetPopup finds
 * the shelf and makes one item view per offer; each view keeps a copy of its offer, the booster
 * and its position. A tap on a view either leads to the coin shop, when the coins fall short, or
 * reports the spending, takes the coins, starts the booster effect and closes the store. The shelf
 * is looked up again at the tap, because a view does not keep it.
 */
#include "meta/shop/popup_in_game_item_store.h"

#include <algorithm>

#include <fmt/format.h>

#include "chips/pools/spawn_string_effect.h"
#include "data/localizing_string_manager.h"
#include "data/player_data_manager.h"
#include "data/server_data_table.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/map_data.h"
#include "services/analytics/app_event_common_parameters.h"
#include "services/analytics/app_event_manager.h"
#include "session/hud/c_panel_game_ui.h"
#include "shell/popups/popup_manager.h"
#include "shell/ui_manager.h"

namespace trellway {
namespace {

struct Shelf {
  BoosterType booster;
  std::string_view titleKey;
  std::string_view descriptionKey;
  SpawnStringEffectType boughtEffect;
  // The first offer has to be the single unit, because Get1BoosterPrice takes its price from
  // there.
  PacketDataSpecItemData offers[4];  // Id, units, coins, mark, percent off.
};

constexpr Shelf kShelves[] = {
    {BoosterType::Hammer,
     "POPUP_BOOSTER_STORE_HAMMER_TITLE",
     "POPUP_BOOSTER_STORE_HAMMER_DESC",
     SpawnStringEffectType::SuccessBuyMagicHammer,
     {{7, 1, 12, 2, 0}, {11, 3, 35, 0, 16}, {12, 6, 70, 1, 27}, {13, 10, 116, 0, 30}}},
    {BoosterType::CandyPack,
     "POPUP_BOOSTER_STORE_CANDYPACK_TITLE",
     "POPUP_BOOSTER_STORE_CANDYPACK_DESC",
     SpawnStringEffectType::SuccessBuyCandyPack,
     {{8, 1, 39, 2, 0}, {15, 3, 113, 0, 16}, {16, 6, 220, 0, 27}, {17, 10, 360, 1, 30}}},
    {BoosterType::HBomb,
     "POPUP_BOOSTER_STORE_HBOMB_TITLE",
     "POPUP_BOOSTER_STORE_HBOMB_DESC",
     SpawnStringEffectType::SuccessBuyBoosterHBomb,
     {{25, 1, 19, 0, 0}, {26, 3, 55, 0, 16}, {27, 6, 108, 0, 27}, {28, 10, 176, 0, 30}}},
    {BoosterType::VBomb,
     "POPUP_BOOSTER_STORE_VBOMB_TITLE",
     "POPUP_BOOSTER_STORE_VBOMB_DESC",
     SpawnStringEffectType::SuccessBuyBoosterVBomb,
     {{29, 1, 19, 0, 0}, {30, 3, 55, 0, 16}, {31, 6, 108, 0, 27}, {32, 10, 176, 0, 30}}},
};

// Gives null for a booster without a shelf, and callers must check for it. The pointer is into the
// constant table, so it stays valid.
const Shelf* ShelfOf(BoosterType booster) {
  const auto* found = std::ranges::find(kShelves, booster, &Shelf::booster);
  return found == std::end(kShelves) ? nullptr : found;
}

}  // namespace

// ---- The store

void PopupInGameItemStore::OpenFor(BoosterType boosterType) {
  PopupManager::Instance()
      ->Open<PopupInGameItemStore>(PopupType::PopupInGameItemStore)
      ->SetPopup(boosterType, /*isTutorial=*/false);
}

int PopupInGameItemStore::Get1BoosterPrice(BoosterType boosterType) {
  // For the hammer this is the 12 coins of its first offer.
  const Shelf* shelf = ShelfOf(boosterType);
  return shelf ? shelf->offers[0].normal_price : 0;
}

void PopupInGameItemStore::SetPopup(BoosterType boosterType, bool isTutorial) {
  // The tutorial leaves the coin bar as it is.
  if (!isTutorial) UIManager::Instance()->SetCoinCurrencyMenuLayer(true);
  // The list is emptied before the old views are destroyed, so a second call starts again from
  // position 0 and keeps no view of the previous booster.
  for (const auto& item : std::exchange(listItems, {})) Destroy(item->Owner());

  const Shelf* shelf = ShelfOf(boosterType);
  // An unknown booster leaves the store open with no offers and its texts unchanged.
  if (!shelf) return;
  LocalizingStringManager::SetLangValue(TextTitle, shelf->titleKey);
  LocalizingStringManager::SetLangValue(TextDesc, shelf->descriptionKey);
  for (const PacketDataSpecItemData& offer : shelf->offers) {
    auto* item = Instantiate<ItemsInGameStore>(ObjBaseItem, listRoot);
    // The size is read before the view is added, so the four offers get positions 0 to 3.
    item->SetItem(offer, boosterType, static_cast<int>(listItems.size()));
    listItems.emplace_back(item);
  }
}

void PopupInGameItemStore::OnEventClose() {
  // Keeps a repeated close from hiding the coin bar a second time, when another popup may be using
  // it.
  if (IsClosed()) return;
  Popup::OnEventClose();
  UIManager::Instance()->HideCoinCurrentMenuLayer();
}

// ---- An offer

void ItemsInGameStore::SetItem(const PacketDataSpecItemData& offer, BoosterType booster, int position) {
  itemData = offer;
  boosterType = booster;
  buyingItemListIndex = position;

  ImageBoosterIcon->sprite =
      UIManager::Instance()->GetServerRewardItemTypeSprite(ServerDataTable::GetBoosterItemIndex(booster));
  // Marks count from 1 and the list from 0: mark 2 turns on the second object, and mark 0 turns on
  // none.
  for (std::size_t i = 0; i < ObjsMark.size(); ++i) ObjsMark[i]->SetActive(std::cmp_equal(i + 1, offer.mark));
  TextDiscount->Owner()->Parent()->SetActive(offer.sale_rate > 0);
  TextDiscount->SetText(LocalizingStringManager::Formatted("{}%\noff", offer.sale_rate));
  TextCount->SetText(std::to_string(offer.normal_cnt));
  TextCost->SetText(std::to_string(offer.normal_price));
}

void ItemsInGameStore::OnPressBuyItem() {
  const Shelf* shelf = ShelfOf(boosterType);
  if (!shelf) return;
  auto* player = PlayerDataManager::Instance();
  const int price = itemData.normal_price;
  // A balance equal to the price is enough. When it falls short, nothing is taken and this store
  // stays open; the coin shop gives it the coin bar back on closing.
  if (player->Coin < price) {
    AppEventManager::m_TempBox->NoteCoinShortage(CoinCategory::InGameItem);
    PopupManager::Instance()->OpenPopupShopCoin();
    return;
  }

  // Positions are counted from 1 here, so the hammer's second offer reads "Pack 2 : 3 Items" after
  // the booster's name.
  const std::string goods = fmt::format("{} Pack {} : {} Items", AppEventCommonParameters::GetBoosterName(boosterType),
                                        buyingItemListIndex + 1, itemData.normal_cnt);
  // Must come before the coins are taken, since it works out both balances from the current one:
  // 100 coins and a price of 35 are reported as 100 and 65.
  AppEventManager::Instance()->SendAppEventCoinConsumed(price, MapData::main->gid, player->Coin, player->Coin - price,
                                                        CoinCategory::InGameItem, goods, itemData.iid);
  player->DecreaseCoin(price);
  // Carries the booster, the number of units and the way they were earned; nothing else in this
  // method credits them.
  CPanelGameUI::Instance()->ThrowPurchasedBoosterItemEffect(shelf->boughtEffect, boosterType, itemData.normal_cnt,
                                                            ItemEarnedBy::Purchased_with_Coins);
  Owner()->GetInParents<PopupInGameItemStore>()->OnEventClose();
}

}  // namespace trellway
