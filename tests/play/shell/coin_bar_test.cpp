/*
 * Follows the coins from a reward to the coin bar: when the label changes, how many coins fly,
 * when input comes back, and what a popup closed too early does to the flight. It also covers the
 * shop button and free badge on the bar, and the reward popup that starts such flights. The
 * player's balance rises at once while the label is held back, so the tests read the label and the
 * waiting flag rather than the balance.
 */
#include <array>

#include "data/player_data_manager.h"
#include "engine/draw/camera.h"
#include "play/shell/shell_test.h"
#include "shell/popups/popup_reward_items.h"

namespace trellway {
namespace {

using testing::ElementsAre;

class CoinBarTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // 990 lies just under 1000, so a gain of 25 also shows the thousands comma. The step lets the
    // label take up the new balance.
    PlayerDataManager::Instance()->SetCoin(990);
    Game().Step();
  }

  // Grants the coins as a reward does, and flies them from a popup.
  Popup* FlyCoins(int coins) {
    // The hold has to come before the increase, or the label could show the new sum before any
    // coin has landed.
    UIManager::holdOnUpdateCoin = true;
    PlayerDataManager::Instance()->IncreaseCoin(coins);
    Popup* popup = Popups().Open(PopupType::PopupCommonInfo);
    UI().ShowGetCoinEffect(popup->Owner(), {}, Note("done"), coins);
    return popup;
  }
  void FinishFly() {
    // Input stays locked until this flag falls. The assertion leaves only this helper, so a test
    // goes on after a failure here.
    ASSERT_TRUE(Game().WaitUntil([] { return !UI().isWaitingToUpdateForEffect; }, 5));
  }
  static PopupRewardItems* OpenReward() { return Popups().Open<PopupRewardItems>(PopupType::PopupRewardItems); }
};

TEST_F(CoinBarTest, TheLabelWaitsForTheFirstCoinAndInputForTheLast) {
  FlyCoins(25);
  // At 1.7 s no coin has landed; at 1.95 s the first has, and the label jumps to the full 1,015 at
  // once instead of counting up by coin.
  Wait(1.7);
  EXPECT_EQ(TextOf("TextCoin"), "990");
  EXPECT_GT(UI().CoinCurrencyCamera->depth, Popups().PopupCamera->depth);
  Wait(0.25);
  EXPECT_EQ(TextOf("TextCoin"), "1,015");
  EXPECT_FALSE(TakesInput());

  FinishFly();
  EXPECT_THAT(log, ElementsAre("done"));
  // During the flight the coin camera draws above the popups. It has to drop below them again, or
  // the bar would stay on top of the popup.
  EXPECT_LT(UI().CoinCurrencyCamera->depth, Popups().PopupCamera->depth);
  Tap("ButtonOK");
}

TEST_F(CoinBarTest, OneCoinFliesForEveryTenUpToTen) {
  // The number is the gain divided by ten and rounded down, with at least one coin for any gain
  // and ten at most: 9 gives 1, 19 gives 1, 150 gives 10 instead of 15.
  for (const auto& [gain, coins] : {std::pair{0, 0}, {9, 1}, {19, 1}, {25, 2}, {150, 10}}) {
    int flown = 0;
    FlyCoins(gain);
    Game().WaitUntil([&] {
      for (Object* child : UI().CoinCurrencyCamera->Owner()->Parent()->Find("CoinBar/ButtonAddCoin")->Children()) {
        if (child->Name() != "FlyingCoin") continue;
        // The wait looks at the bar again and again, so a counted coin is renamed to keep it from
        // being counted twice.
        child->SetName("CountedCoin");
        ++flown;
      }
      return !UI().isWaitingToUpdateForEffect;
    });
    EXPECT_EQ(flown, coins) << gain;
  }
  // A gain of 0 flies no coin, but its action runs all the same.
  EXPECT_EQ(log.size(), 5);
}

TEST_F(CoinBarTest, AFlyWhosePopupClosesStillReleasesEverything) {
  // The popup closes at two different stages of the flight. Each pass adds 100 to 990, and label,
  // input and action must all come through both times.
  for (const auto& [closeAfter, label] : {std::pair{0.3, "1,090"}, {1.1, "1,190"}}) {
    FlyCoins(100);
    Wait(closeAfter);
    Game().PressKey(Key::Escape);
    FinishFly();
    EXPECT_EQ(TextOf("TextCoin"), label);
    EXPECT_TRUE(Game().CanTap("ButtonOption"));
  }
  EXPECT_THAT(log, ElementsAre("done", "done"));
}

TEST_F(CoinBarTest, TheAddButtonComesBackHoweverTheShopEnds) {
  Platform::Current().reachability.SetStatus(NetStatus::Offline);
  Tap("ButtonAddCoin");
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupConnectionLost"));
  Tap("ButtonOK");

  Platform::Current().reachability.SetStatus(NetStatus::NetVerified);
  Tap("ButtonAddCoin");
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupShopCoin"));
  // The button is away only while the shop is open, and CloseAllPopup brings it back as well,
  // although no close button was tapped.
  EXPECT_FALSE(Game().CanTap("ButtonAddCoin"));
  Popups().CloseAllPopup();
  EXPECT_TRUE(Game().CanTap("ButtonAddCoin"));
}

TEST_F(CoinBarTest, TheFreeBadgeShowsUnlessTodaysCoinsWereTaken) {
  const DateTime now = Clock::Now();
  // Text that is no date counts as never taken, so a damaged entry shows the badge rather than
  // hiding it for good.
  const std::pair<std::string, bool> cases[] = {
      {"", true}, {"rubbish", true}, {FormatDateTime(now - std::chrono::days(1)), true}, {FormatDateTime(now), false}};
  for (const auto& [lastTaken, shown] : cases) {
    Prefs().SetString("LastDailyFreeCoin", lastTaken);
    Restart().Step();
    EXPECT_EQ(UI().ObjFreeShopCoinAlarm->IsActiveSelf(), shown) << lastTaken;
  }
}

TEST_F(CoinBarTest, ARewardShowsThreeItemsAtMostAndFliesOnlyLeadingCoins) {
  using enum ServerItemIndex;
  // The unknown type 99 still fills one of the three places, and the hammer in front keeps the
  // coins from flying.
  const std::array<RewardItemData, 4> items{
      {{BoosterHammer, 2}, {Coin, 30}, {static_cast<ServerItemIndex>(99), 4}, {BoosterHBomb, 5}}};
  OpenReward()->SetData(items);
  Wait(1.5);
  EXPECT_TRUE(Shows("x 2") && Shows("x 30") && Shows("x 4"));
  EXPECT_FALSE(Shows("x 5") || UI().isWaitingToUpdateForEffect || Game().CanTap("ButtonDoubleReward"));
  Tap("ButtonClaim");

  OpenReward()->SetDataUserCSReward(Coin, 30, "Sorry for the trouble");
  Wait(1);
  EXPECT_TRUE(UI().isWaitingToUpdateForEffect);
  EXPECT_TRUE(Shows("Sorry for the trouble"));
}

TEST_F(CoinBarTest, OnlyAWatchedAdDoublesTheReward) {
  PopupRewardItems* reward = OpenReward();
  reward->SetData(ServerItemIndex::Coin, 5, /*enalbeRewardVideoAD=*/true);
  Wait(1.9);
  // The claim button holds back while the offer to double is new, and only turns up later.
  EXPECT_FALSE(reward->ObjButtonClaim->IsActive());
  FinishFly();
  Settle();
  EXPECT_TRUE(Game().CanTap("ButtonClaim"));

  Tap("ButtonDoubleReward");
  Tap("SheetCancel");
  EXPECT_EQ(Popups().CurrentPopup, reward);
  Tap("ButtonDoubleReward");
  Tap("SheetConfirm");
  // SetData only shows the reward and grants nothing, so the video adds just the second five: 990
  // + 5 = 995.
  EXPECT_EQ(TextOf("TextCoin"), "995");
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupRewardItems"));
  EXPECT_FALSE(Game().CanTap("ButtonDoubleReward"));
  // What the offer came to in all, as "Double it!" promised.
  EXPECT_TRUE(Shows("x 10"));
  EXPECT_FALSE(Shows("x 5"));
}

}  // namespace
}  // namespace trellway
