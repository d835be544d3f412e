/*
 * Turns boosterPackType into what the popup shows and sells. KindOf finds the pack's row in one
 * table; SetContents joins it with the template's counts into an Order for PopupPack, and
 * AfterClose uses the same row to pick the booster to offer for coins.
 */
#include "meta/packs/popup_booster_pack.h"

#include "data/player_data_manager.h"
#include "data/server_data_table.h"
#include "meta/shop/popup_in_game_item_store.h"

namespace trellway {
namespace {

struct PackKind {
  StoreProductType product;
  PurchaseTypeOfPopup popupType;
  CoinPurchasedProductType productType;
  ServerItemIndex booster = ServerItemIndex::None;
};

using Product = StoreProductType;
using Funnel = PurchaseTypeOfPopup;
using Sold = CoinPurchasedProductType;

// Two pack types share each season row, the fifth and seventh this one, so product and funnel do
// not tell them apart; the order's record, which holds the type itself, does.
constexpr PackKind kSmallSeasonPack{Product::BoosterSeasonalEventPack1, Funnel::BoosterSeasonalEventPack1,
                                    Sold::BoosterSeasonalEventPack1};
constexpr PackKind kBigSeasonPack{Product::BoosterSeasonalEventPack2, Funnel::BoosterSeasonalEventPack2,
                                  Sold::BoosterSeasonalEventPack2};

// In the order of BoosterPackType.
constexpr PackKind kKinds[] = {
    {Product::BoosterPackBomb, Funnel::BoosterPackBomb, Sold::BoosterPackBomb, ServerItemIndex::BoosterCandyPack},
    {Product::BoosterPackHammer, Funnel::BoosterPackHammer, Sold::BoosterPackHammer, ServerItemIndex::BoosterHammer},
    {Product::BoosterPackHBomb, Funnel::BoosterPackHBomb, Sold::BoosterPackHBomb, ServerItemIndex::BoosterHBomb},
    {Product::BoosterPackVBomb, Funnel::BoosterPackVBomb, Sold::BoosterPackVBomb, ServerItemIndex::BoosterVBomb},
    kSmallSeasonPack,
    kBigSeasonPack,
    kSmallSeasonPack,
    kBigSeasonPack,
    {Product::BoosterPackBomb, Funnel::BoosterPackBomb2, Sold::BoosterPackBomb2, ServerItemIndex::BoosterCandyPack},
};

// The enum's value is the index, so a new type needs its row at the same position.
const PackKind& KindOf(BoosterPackType type) { return kKinds[static_cast<std::size_t>(type)]; }

}  // namespace

Order PopupBoosterPack::SetContents() {
  const PackKind& kind = KindOf(boosterPackType);
  const RewardItemData boosters{kind.booster, rewardBoosterCount};
  const RewardItemData coins{ServerItemIndex::Coin, rewardCoinCount};
  boosterView.Show(boosters);
  coinView.Show(coins);
  return {.product = kind.product,
          .items = {boosters, coins},
          .record = {OrderRecord::Kind::BoosterPackBought, static_cast<int>(boosterPackType)},
          .popupType = kind.popupType,
          .productType = kind.productType};
}

// The packs that a level offers lead on to the same booster for coins.
void PopupBoosterPack::AfterClose() {
  // Leans on the enum's order: the first four types go on to the store, while the season packs and
  // the last type stop here.
  if (boosterPackType > BoosterPackType::VBomb) return;
  PopupInGameItemStore::OpenFor(ServerDataTable::GetBoosterTypeFromServerItemIndex(KindOf(boosterPackType).booster));
}

}  // namespace trellway
