/*
 * Turns enumerators into the fixed texts that analytics parameters carry. Four lookups pair a
 * constant table with a fallback text for a value that has no row, and the item lookup has a
 * fallback that other code here also tests for. The reward functions build on that item lookup:
 * one swaps the readable name for the enumerator's own name, another appends a count. Nothing is
 * stored between calls, though the platform text depends on the current store market.
 */
#include <fmt/core.h>

#include "data/booster_type.h"
#include "data/server_item_index.h"
#include "platform/settings.h"
#include "services/analytics/app_event_common_parameters.h"
#include "services/analytics/text_table.h"
#include "services/global_setting.h"
#include "shell/scenes/scene_type.h"
#include "shell/util/enum_name.h"

namespace trellway {
namespace {

// These wordings differ from kItemNames for related items: CandyPack is "Candy Bomb" here, while
// BoosterCandyPack is "Candy Pack" there. Merging the tables would change the texts that are sent.
constexpr TextRow<BoosterType> kBoosterNames[] = {
    {BoosterType::Hammer, "Magic Hammer"},
    {BoosterType::CandyPack, "Candy Bomb"},
    {BoosterType::Shuffle, "Sweet Shuffle"},
    {BoosterType::HBomb, "H Bomb"},
    {BoosterType::VBomb, "V Bomb"},
    {BoosterType::PrePlusMove, "Pre Booster : Move+3"},
    {BoosterType::PreHBomb, "Pre Booster : 4x1block+2"},
    {BoosterType::PreSimpleBomb, "Pre Booster : 3X3block+2"},
    {BoosterType::Move5, "Move+5"},
    {BoosterType::Move1, "Move+1"},
};

constexpr TextRow<CoinCategory> kCoinUses[] = {
    {CoinCategory::InGameItem, "In-Game Item"},
    {CoinCategory::Life, "Life"},
    {CoinCategory::Move, "Move+"},
    {CoinCategory::DailySpin, "Daily Spin"},
    {CoinCategory::PlayBonusGame, "Play Bonus Game"},
    {CoinCategory::EventPopup, "Event Popup"},
    {CoinCategory::AutomaticPopup, "Automatic Popup"},
    {CoinCategory::PreBooster, "Pre Booster"},
    {CoinCategory::DailyBonusLevel, "Daily Bonus Level Game"},
    {CoinCategory::Halloween_Slot, "Halloween Slot"},
    {CoinCategory::Halloween_Event, "Halloween Event"},
    {CoinCategory::SaintPatrick_Slot, "SaintPatrick Slot"},
    {CoinCategory::SaintPatrick_Event, "SaintPatrick Event"},
};

// None has a row of its own, so it gets a real name and not the fallback. GetServerItemRewardType
// relies on this to tell it from an item without a row.
constexpr TextRow<ServerItemIndex> kItemNames[] = {
    {ServerItemIndex::None, "Feature : Coin Spin"},
    {ServerItemIndex::Coin, "Coin"},
    {ServerItemIndex::BoosterHammer, "Magic Hammer"},
    {ServerItemIndex::BoosterCandyPack, "Candy Pack"},
    {ServerItemIndex::BoosterHBomb, "Horizontal Bomb"},
    {ServerItemIndex::BoosterVBomb, "Vertical Bomb"},
    {ServerItemIndex::PreBoosterPlusMove, "PreBooster PlusMove"},
    {ServerItemIndex::PreBoosterHBomb, "PreBooster 4x1 Pack"},
    {ServerItemIndex::PreBoosterSimpleBomb, "PreBooster 3x3 Pack"},
};
// Both the fallback of the item lookup and the mark by which GetServerItemRewardType recognises
// it. A row with this same text would be taken for an unnamed item.
constexpr std::string_view kUnnamedItem = "ETC";

constexpr TextRow<SceneType> kSceneNames[] = {{SceneType::Lobby, "Lobby"}, {SceneType::Game, "In-game"}};

constexpr TextRow<StoreMarket> kPlatformNames[] = {
    {StoreMarket::GooglePlay, "Mobile Android"}, {StoreMarket::AppStore, "Mobile iOS"},
    {StoreMarket::AmazonStore, "Mobile Amazon"}, {StoreMarket::OneStore, "Mobile OneStore"},
    {StoreMarket::Canvas, "Facebook Canvas"},
};

}  // namespace

std::string AppEventCommonParameters::GetBoosterName(BoosterType type) { return TextFor(type, kBoosterNames, "NONE"); }

std::string AppEventCommonParameters::GetCoinNeedForWhatString(CoinCategory category) {
  return TextFor(category, kCoinUses, "N/A");
}

std::string AppEventCommonParameters::GetCoinCategroyString(CoinCategory category) {
  // This test must come first: the table also has a row for Halloween_Slot, with the text
  // "Halloween Slot".
  if (category == CoinCategory::Halloween_Slot) return "H_event";
  // Compares the order of the enumerators. One declared before Halloween_Slot gets its text from
  // kCoinUses, and one declared after it gets "N/A" even where the table has a row, so moving an
  // enumerator can change its text.
  return category < CoinCategory::Halloween_Slot ? GetCoinNeedForWhatString(category) : "N/A";
}

std::string AppEventCommonParameters::GetServerItemRewardType(ServerItemIndex itemIndex, bool forStepSpin) {
  std::string name = GerServerItemNameForAppEvent(itemIndex);
  // The readable name is returned in two cases only: "ETC" for an item without a row, and "Feature
  // : Coin Spin" for None when forStepSpin is set. BoosterHammer passes both tests and yields its
  // enumerator's name instead of "Magic Hammer".
  if (name == kUnnamedItem || (forStepSpin && itemIndex == ServerItemIndex::None)) return name;
  return GetServerItemIndexName(itemIndex);
}

std::string AppEventCommonParameters::GerServerItemNameForAppEvent(ServerItemIndex itemIndex) {
  return TextFor(itemIndex, kItemNames, kUnnamedItem);
}

std::string AppEventCommonParameters::GetServerItemRewardTypeSpecific(ServerItemIndex itemIndex, int rewardCount,
                                                                      int /*buffTime*/) {
  // The buff time has no effect on the text, so both versions give the same result.
  return GetServerItemRewardTypeSpecificV2(itemIndex, rewardCount);
}

std::string AppEventCommonParameters::GetServerItemRewardTypeSpecificV2(ServerItemIndex itemIndex, int rewardCount) {
  // Coin with a count of 50 gives "Coin +50"; an item without a row gives "ETC +50".
  return fmt::format("{} +{}", GerServerItemNameForAppEvent(itemIndex), rewardCount);
}

std::string AppEventCommonParameters::GetServerItemIndexName(ServerItemIndex itemIndex) { return EnumName(itemIndex); }

std::string AppEventCommonParameters::GetWhereSceneType(SceneType scene) { return TextFor(scene, kSceneNames, "Etc"); }

std::string AppEventCommonParameters::GetPlatformName() {
  return TextFor(GlobalSetting::storeMarket(), kPlatformNames, "N/A");
}

}  // namespace trellway
