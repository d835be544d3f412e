/*
 * Buys packs, bundles and boosters by tapping through the popups as a player would, then checks
 * the player's data, the popups left open and the analytics events. A scenario brings up the lobby
 * or a level before it opens a popup, and puts saved prefs in place before that. A purchase takes
 * two taps, one on the offer and one on the store's sheet; some scenarios act right after the
 * second to catch the game halfway.
 */
#include "data/events/calendars.h"
#include "shop_test.h"

namespace trellway {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class PacksTest : public ShopTest {
 protected:
  // Empties the stock first, so that the tap asks for more hammers even right after a purchase has
  // added some.
  void AskForHammer() {
    Player().UpdateBoosterData(BoosterType::Hammer, 0);
    Game().TapBooster("Hammer");
    Settle();
  }
  void TapOffer(int index) {
    const auto buttons = PopupManager::Instance()->CurrentPopup->Owner()->GetAllInChildren<Button>();
    // Offers count from 0, so TapOffer(1) takes buttons.at(2), the second offer; an index past the
    // last one throws.
    const Button* button = buttons.at(static_cast<std::size_t>(index) + 1);  // The close button comes first.
    Game().Click(TapPoint(button->Owner()).value());
    Settle();
  }
  // Taking the events also empties the log, so a call gives just what came since the last one.
  // PURCHASE_FUNNEL_CANCELED_M_1 comes back as CANCELED_M_1.
  static std::vector<std::string> FunnelEvents() {
    constexpr std::string_view kPrefix = "PURCHASE_FUNNEL_";
    std::vector<std::string> names;
    for (const auto& event : Device().social.analytics.Take()) {
      if (event.name.starts_with(kPrefix)) names.push_back(event.name.substr(kPrefix.size()));
    }
    return names;
  }
};

TEST_F(PacksTest, EachPackGrantsItsContents) {
  struct Case {
    PopupType pack;
    int payCount;
    int coins;
    std::vector<int> boosters;
    float dollars;
    bool unlocksDoubleShop;
  };
  const Case cases[] = {
      {PopupType::PopupStarterPack, 0, 20, {1, 1, 0, 1, 1, 0, 0, 0}, 2.99f, true},
      {PopupType::PopupBoosterChristmasPack2, 0, 500, {0, 0, 0, 0, 0, 0, 0, 0}, 29.99f, true},
      {PopupType::PopupPeriodEventValentinePack, 0, 80, {2, 2, 0, 2, 2, 0, 0, 0}, 9.99f, false},
      {PopupType::PopupSlotSale, 0, 25, {1, 0, 0, 0, 0, 0, 1, 1}, 2.99f, true},
      {PopupType::PopupSaintSale, 3, 250, {3, 3, 0, 3, 3, 0, 0, 0}, 19.99f, false},
  };
  OpenLobby();
  for (const Case& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.pack));
    // One player goes through all the cases, so the totals must start from zero again: without
    // this the second case would end at 20 + 500 coins.
    Player().Coin = 0;
    Player().BoosterCount = {};
    Player().PayCount = each.payCount;
    Player().PayTotalDollar = 0;
    Player().EnabledDoubleShopCoin = false;
    Open(each.pack);
    BuyPack();
    EXPECT_THAT(OpenPopupNames(), IsEmpty());
    EXPECT_EQ(Player().Coin, each.coins);
    EXPECT_THAT(Player().BoosterCount, ElementsAreArray(each.boosters));
    EXPECT_FLOAT_EQ(Player().PayTotalDollar, each.dollars);
    EXPECT_EQ(Player().EnabledDoubleShopCoin, each.unlocksDoubleShop);
  }
  EXPECT_TRUE(PeriodEventData::AlreadyBuyPeriodEventPack(PeriodEvent::Valentine));
}

TEST_F(PacksTest, ASaleStaysOpenAfterAFirstPurchaseEverAndClosesAfterAnyOther) {
  OpenLobby();
  const auto* halloween = Player().commonUserLocalData->GetData<UserLocalHalloweenTime>();
  // The order matters: the first round's purchase is what makes the second round's no longer the
  // first ever.
  for (const auto& [rate, staysOpen] : {std::pair{"40% off", true}, std::pair{"67% off", false}}) {
    Open(PopupType::PopupSlotSale);
    EXPECT_TRUE(Shows(rate));
    BuyPack();
    EXPECT_EQ(halloween->IsSpecialShop, staysOpen);
  }
}

TEST_F(PacksTest, TheEndOfASalesCoinFlyClosesOnlyTheSale) {
  OpenLobby();
  Open(PopupType::PopupSaintSale);
  Tap("ButtonBuy");
  Game().Tap("SheetConfirm");
  // The coins are still flying after half a second, so Escape leaves the sale open. The flight
  // then ends with another popup in front, which must stay.
  Wait(0.5);
  Game().PressKey(Key::Escape);
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupSaintSale"));
  Open(PopupType::PopupConnectionLost);
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupConnectionLost"));
}

TEST_F(PacksTest, TheFunnelReportsEachStepAndConvertsOnce) {
  OpenLobby();
  Open(PopupType::PopupStarterPack);
  Tap("ButtonBuy");
  Tap("SheetCancel");
  // The cancelled sheet left the pack open, so this buys from the same showing and adds a second
  // click to the funnel.
  BuyPack();
  EXPECT_THAT(FunnelEvents(), ElementsAre("POPUP_SHOWN_M_1", "BUTTON_CLICKED_M_1", "CANCELED_M_1", "BUTTON_CLICKED_M_1",
                                          "CONFIRMED_M_1", "CONVERSION_RATE_M_1"));
  Open(PopupType::PopupStarterPack);
  Tap("ButtonClose");
  // Closing without buying reports the conversion too, once for this showing.
  EXPECT_THAT(FunnelEvents(), ElementsAre("POPUP_SHOWN_M_1", "CONVERSION_RATE_M_1"));
}

TEST_F(PacksTest, ABoosterPackIsOfferedUntilBoughtAndLeadsToTheBoosterStore) {
  Play(RedRows().Goal("N1", 9));
  AskForHammer();
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupBoosterPackHammer"));
  Tap("ButtonClose");
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupInGameItemStore"));
  Tap("ButtonClose");

  // The pack was closed but not bought, so it comes up again ahead of the store.
  AskForHammer();
  BuyPack();
  EXPECT_EQ(Player().BoosterCount[BoosterType::Hammer], 5);
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupInGameItemStore"));
  Tap("ButtonClose");
  AskForHammer();
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupInGameItemStore"));
}

// The game ends after the payment and before the store hands the purchase over: the next start grants the goods and
// notes what a purchase notes, so that a pack that is sold once is not offered again.
TEST_F(PacksTest, APurchaseSettledInALaterRunIsNotedAsBought) {
  options.prefs = {{"P_Count", 1}};
  Play(RedRows().Goal("N1", 9));
  AskForHammer();
  Tap("ButtonBuy");
  Game().Tap("SheetConfirm");
  // Nothing may wait between the confirmation and the restart, or the first run could receive the
  // purchase itself.
  Restart().Settle();
  EXPECT_EQ(Player().BoosterCount[BoosterType::Hammer], 5);
  EXPECT_TRUE(PlayerDataManager::HasBoughtBoosterPack(BoosterPackType::Hammer));

  OpenShop();
  TapRow("Booster Bundle");
  Game().Tap("SheetConfirm");
  Restart().Settle();
  EXPECT_EQ(Player().StepPackageIndex, 1);
}

TEST_F(PacksTest, TheBoosterStoreSellsForCoinsOrSendsThePlayerToTheCoinShop) {
  // The purse starts at 35 coins, and the second entry keeps the hammer pack from coming up before
  // the store.
  options.prefs = {{"CCC", 35}, {"BuyBoosterV2Hammer", 1}};
  Play(RedRows().Goal("N1", 9));
  AskForHammer();
  TapOffer(2);
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupInGameItemStore", "PopupShopCoin"));
  Game().PressKey(Key::Escape);
  Settle();
  EXPECT_EQ(TextOf("TextCoin"), "35");
  EXPECT_EQ(Player().BoosterCount[BoosterType::Hammer], 0);

  // This offer costs the whole 35 coins. The balance is read after a restart, so the sale must
  // have been saved as well.
  TapOffer(1);
  Wait(3);
  EXPECT_THAT(OpenPopupNames(), IsEmpty());
  EXPECT_FALSE(Game().CanTap("ButtonAddCoin"));
  Restart().Settle();
  EXPECT_EQ(Player().Coin, 0);
  EXPECT_EQ(Player().BoosterCount[BoosterType::Hammer], 3);
}

TEST_F(PacksTest, AWonLevelOffersTheStarterPackAndThenTheNextStepPack) {
  // Both rounds share one player, so the second pack's 30 coins come on top of the first's 20. One
  // match takes three reds, just the goal, so the single move wins.
  for (const int balance : {20, 20 + 30}) {
    Play(RedRows().Goal("N1", 3).Moves(1));
    Match();
    Tap("ButtonBuyBundle");
    Tap("SheetConfirm");
    EXPECT_EQ(Player().Coin, balance);
    EXPECT_FALSE(Game().CanTap("ButtonBuyBundle"));
  }
  EXPECT_FALSE(Player().EnabledDoubleShopCoin);
}

TEST_F(PacksTest, TheBundleUnderALostLevelPaysForPlayingOn) {
  // The only move takes three of the nine reds, so the level is lost.
  Play(RedRows().Goal("N1", 9).Moves(1));
  Match();
  Tap("ButtonBuyBundle");
  Tap("SheetConfirm");
  Tap("ButtonOK");
  // The bundle's 20 coins pay the 9 for playing on, which leaves 11.
  EXPECT_EQ(Player().Coin, 20 - 9);
  EXPECT_THAT(OpenPopupNames(), IsEmpty());
  EXPECT_FALSE(Shows("Sale Bundle"));
}

}  // namespace
}  // namespace trellway
