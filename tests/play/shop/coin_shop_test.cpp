/*
 * Takes purchases from the shop row through the payment sheet, the server's check of the receipt,
 * the booking and the save, and breaks the chain at different points. A request filter records the
 * payment form and can answer in the server's place. Nearly all tests restart the game before the
 * last look at the balance, because a purchase counts only if it survives that, and only once. The
 * rest cover prices, rows, bundles, the double shop and the free videos.
 */
#include "app/game_app.h"
#include "data/server_data_table.h"
#include "meta/store/iap_manager.h"
#include "platform/preferences.h"
#include "server/local_server.h"
#include "shop_test.h"

namespace trellway {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Pair;

class CoinShopTest : public ShopTest {
 protected:
  void AnswerPaymentsWith(std::optional<ServerReply> reply) {
    // The filter stays in place after this call returns, so it keeps its own copy of the reply. An
    // empty reply still records the form but leaves the answer to the server.
    Game().App().Server()->SetRequestFilter([this, reply](const ServerRequest& request) -> std::optional<ServerReply> {
      if (request.Command() != "payment") return std::nullopt;
      paymentForm = request.fields;
      return reply;
    });
  }

  std::map<std::string, std::string> paymentForm;
};

TEST_F(CoinShopTest, AnAcceptedPurchaseIsPaidOutBookedAndKept) {
  // The player starts with 7 coins and one past purchase. Without that purchase the double shop
  // would open after this one.
  options.prefs = {{"CCC", 7}, {"P_Count", 1}};
  OpenShop();
  AnswerPaymentsWith(std::nullopt);
  EXPECT_TRUE(Shows("$ 18.99"));
  BuyRow("CoinPack3");

  // 7 coins and the pack's 190.
  EXPECT_EQ(TextOf("TextCoin"), "197");
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupShopCoin"));
  // The price goes out twice, in cents and as a decimal, and at_coin is the balance from before
  // the purchase.
  EXPECT_THAT(paymentForm, IsSupersetOf({Pair("order_id", "jewelstore_coin_3_pd"), Pair("price", "1899"),
                                         Pair("currency_price", "18.99"), Pair("at_coin", "7")}));
  // Asserted, because the next line reads the first element.
  ASSERT_EQ(Device().attribution.purchases.size(), 1);
  EXPECT_THAT(Device().attribution.purchases[0].attributes, Contains(Pair("revenue", "18.99")));

  Restart().Settle();
  EXPECT_EQ(Player().Coin, 197);
  EXPECT_EQ(Player().PayCount, 2);
  EXPECT_FLOAT_EQ(Player().PayTotalDollar, 18.99f);
}

TEST_F(CoinShopTest, OnlyAServerThatAnswersCanRejectAPurchase) {
  // An answer with status 200 that does not confirm the payment refuses it, even if it is not
  // JSON. An error status or a lost connection is no verdict, so the player gets the goods, even
  // where the body of the 500 names an error.
  const std::pair<ServerReply, bool> cases[] = {
      {{.body = R"({"m_PAYMENT":{"result":"fail","error":3}})"}, false},
      {{.body = R"({"other":{"error":0}})"}, false},
      {{.body = "<html>"}, false},
      {{.status = 500, .body = R"({"m_PAYMENT":{"error":3}})"}, true},
      {ServerReply::Dropped(), true},
  };
  options.prefs = {{"P_Count", 1}};
  int balance = 0;
  for (const auto& [reply, isAccepted] : cases) {
    SCOPED_TRACE(reply.body);
    OpenShop();
    // Set anew on each pass, since the restart replaces the server that held the filter.
    AnswerPaymentsWith(reply);
    BuyRow("CoinPack1");
    EXPECT_EQ(OpenPopupNames().back(), isAccepted ? "PopupShopCoin" : "PopupInAppPurchaseFailed");
    // The balance runs 0, 0, 0, 50, 100. The restart shows that a refused purchase is not paid out
    // later either.
    if (isAccepted) balance += 50;
    Restart().Settle();
    EXPECT_EQ(Player().Coin, balance);
    EXPECT_EQ(Player().PayTotalDollar > 0, balance > 0);
  }
}

TEST_F(CoinShopTest, ACancelledPurchaseCostsNothingAndOneWithTheServerDownIsPaidOut) {
  OpenShop();
  TapRow("CoinPack2");
  Game().PressKey(Key::Escape);
  Settle();
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupShopCoin"));
  // The restart would bring up an order left open by the cancelled sheet.
  Restart().Settle();
  EXPECT_EQ(Player().Coin, 0);
  EXPECT_EQ(Player().PayCount, 0);

  OpenShop();
  Game().App().Server()->Stop();
  BuyRow("CoinPack2");
  Restart().Settle();
  EXPECT_EQ(Player().Coin, 120);
}

TEST_F(CoinShopTest, TheFirstPurchaseLeadsToTheDoubleShopWhichLastsUntilItIsUsed) {
  OpenShop();
  TapRow("CoinPack1");
  // Tapped without settling, so the coins are still in the air when the key is pressed half a
  // second later.
  Game().Tap("SheetConfirm");
  Wait(0.5);
  Game().PressKey(Key::Escape);
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupShopCoin")) << "the back key waits for the coins to land";
  Settle();
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupCoinDoubleShop"));

  Restart();
  OpenShop();
  ASSERT_THAT(OpenPopupNames(), ElementsAre("PopupCoinDoubleShop"));
  EXPECT_TRUE(Shows("240"));
  BuyRow("CoinPack2");
  // The first pack paid 50, and the double shop paid 2 x 120 for the second.
  EXPECT_EQ(Player().Coin, 50 + 240);

  Restart();
  OpenShop();
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupShopCoin"));
}

TEST_F(CoinShopTest, ARowSellsTheProductOfItsPlaceAmongTheShownRows) {
  OpenLobby();
  // Replaced before the shop opens. The second entry is not shown, so the third moves up and is
  // sold as the second row.
  ServerDataTable::Instance()->m_dicTableCoin = {{.coin = 10, .lid = 7, .view = 1},
                                                 {.coin = 20, .lid = 8, .view = 0},
                                                 {.coin = 30, .lid = 9, .rate = 15, .view = 1}};
  Tap("ButtonAddCoin");
  AnswerPaymentsWith(std::nullopt);
  EXPECT_EQ(TextOf("Text_RatePercent"), "15%");
  EXPECT_FALSE(ShopList().content->Find("CoinPack3")->IsActive());
  BuyRow("CoinPack2");
  EXPECT_EQ(Player().Coin, 30);
  // The product follows the row's place, not the lid of 9 or the third place in the table.
  EXPECT_EQ(paymentForm["order_id"], "jewelstore_coin_2_pd");
}

TEST_F(CoinShopTest, ABundleIsGrantedEvenWhenTheShopHasGone) {
  OpenShop();
  TapRow("Booster Bundle");
  // The shop goes while the payment sheet is still open, so the grant cannot depend on the popup
  // that started it.
  PopupManager::Instance()->CloseAllPopup();
  Tap("SheetConfirm");
  Restart().Settle();
  EXPECT_EQ(Player().Coin, 300);
  EXPECT_THAT(Player().BoosterCount, ElementsAre(3, 3, 1, 3, 3, 4, 4, 4));
  EXPECT_EQ(Player().StepPackageIndex, 1);
  // A bundle as first purchase opens the way to the double shop just as a coin pack does.
  EXPECT_TRUE(Player().EnabledDoubleShopCoin);
}

// The game ends at each step between the payment and the booking in turn; the next start books the goods once.
TEST_F(CoinShopTest, APaidPurchaseOutlivesAQuitAtAnyStepAndIsBookedOnce) {
  const auto untilTheReceiptIsChecked = [] {
    // The search alone would also succeed with no order stored at all, so the key has to be there
    // too.
    return Prefs().GetString("StoreOrders").find(R"("transaction":"")") == std::string::npos &&
           Prefs().HasKey("StoreOrders");
  };
  const std::function<void()> quitAt[] = {
      [] {},                                                                // Paid, not yet handed over.
      [&] { ASSERT_TRUE(Game().WaitUntil(untilTheReceiptIsChecked, 1)); },  // The receipt is with the server.
  };
  options.prefs = {{"P_Count", 1}};
  int balance = 0;
  for (const auto& quit : quitAt) {
    OpenShop();
    TapRow("CoinPack1");
    Game().Tap("SheetConfirm");
    quit();
    // Makes sure that the quit really comes before the booking. If the coins had already arrived,
    // the restart below would prove nothing.
    ASSERT_EQ(Player().Coin, balance);
    Restart().Settle();
    balance += 50;
    EXPECT_EQ(Player().Coin, balance);
    EXPECT_THAT(Device().social.analytics.Take(), Contains(testing::Field(&AppEvent::name, "PURCHASES_M")));
    EXPECT_THAT(Device().store.Unfinished(), IsEmpty());
    EXPECT_FALSE(Prefs().HasKey("StoreOrders"));
    // A second start finds no order left and must not pay again.
    Restart().Settle();
    EXPECT_EQ(Player().Coin, balance);
  }
  // One purchase from the preferences and one for each of the two quits.
  EXPECT_EQ(Player().PayCount, 3);
}

// A full disk, which a folder in the save's place stands for. The player is told once, in their language; nothing is
// sold that the save could not keep; and what changed meanwhile is written as soon as the disk has room again.
TEST_F(CoinShopTest, WhileTheSaveFailsNothingIsSoldAndThePlayerIsToldOnce) {
  options.settings.language = "de";
  options.prefs = {{"CCC", 7}, {"P_Count", 1}};
  OpenShop();
  const std::filesystem::path save = GetSettings().dataDir / "preferences.json";
  std::filesystem::remove(save);
  // The inner folder keeps the outer one from being empty, so a plain remove cannot clear it out
  // of the way.
  std::filesystem::create_directories(save / "full");
  TapRow("CoinPack1");
  // The refusal comes before the payment sheet opens, so no money can be taken for goods that
  // would be lost.
  EXPECT_FALSE(Game().CanTap("SheetConfirm"));
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupShopCoin", "PopupCommonAlarm"));
  EXPECT_TRUE(Shows("Dein Fortschritt kann nicht gespeichert werden"));
  EXPECT_FALSE(Prefs().HasKey("StoreOrders"));
  Tap("ButtonOK");
  // Gives the game something new to save, which fails again; the ten seconds show that no second
  // alarm follows.
  Player().IncreaseCoin(10);
  Wait(10);
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupShopCoin"));

  std::filesystem::remove_all(save);
  BuyRow("CoinPack1");
  // 7 at the start, 10 granted while the save failed and 50 bought afterwards.
  EXPECT_EQ(Player().Coin, 67);
  Restart().Settle();
  EXPECT_EQ(Player().Coin, 67);
  EXPECT_EQ(Player().PayCount, 2);
}

TEST_F(CoinShopTest, ADeliveryAnswersOnlyTheBuyOfItsOwnProductAndOnlyOnce) {
  options.prefs = {{"P_Count", 1}};
  OpenShop();
  TapRow("CoinPack5");
  // Another product arrives while the sheet for the fifth pack is open. It is booked at its own
  // price of 2.99, but must not be taken as the answer to that sheet, which would grant 600 coins.
  Device().store.Deliver("pack_starter_pd");
  Settle();
  EXPECT_EQ(Player().Coin, 0);
  EXPECT_FLOAT_EQ(Player().PayTotalDollar, 2.99f);

  Tap("SheetConfirm");
  // The same product is delivered a second time, and the balance stays at one pack of 600.
  Device().store.Deliver("jewelstore_coin_5_pd");
  Settle();
  EXPECT_EQ(Player().Coin, 600);
  EXPECT_FALSE(IAPManager::Instance()->BuyProduct("no_such_product", {}, {}));
}

TEST_F(CoinShopTest, AStoreThatDidNotStartIsTriedAgainFromTheCoinBar) {
  // Makes the game first, so that the script is in place before the shop is opened.
  Game();
  Device().store.script.failsToInitialize = true;
  OpenShop();
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupConnectionLost"));
  Tap("ButtonOK");

  Open(PopupType::PopupShopCoin);
  // Without the store the row falls back on a price of its own with the currency code. Once the
  // store has started, its price with the sign takes over.
  EXPECT_TRUE(Shows("USD 5.99"));
  // Buying without a store must not leave a veil behind, or the close button could not be reached.
  TapRow("CoinPack1");
  Tap("ButtonClose");
  EXPECT_THAT(OpenPopupNames(), IsEmpty());

  // The new script also drops the failure, so the tap on the coin bar can start the store. Now
  // only the first pack is not for sale.
  Device().store.script = {.unavailable = {"jewelstore_coin_1_pd"}};
  Tap("ButtonAddCoin");
  EXPECT_TRUE(Shows("$ 5.99"));
  EXPECT_FALSE(TapPoint(ShopList().content->Find("CoinPack1/Button_Buy")));
  EXPECT_TRUE(TapPoint(ShopList().content->Find("CoinPack2/Button_Buy")));
}

TEST_F(CoinShopTest, TheFreeCoinsComeOnceADayAndOnlyForAWholeVideo) {
  OpenShop();
  EXPECT_FALSE(Game().CanTap("ButtonAdCoin"));
  Tap("ButtonDailyFreeCoin");
  Tap("SheetCancel");
  // A video broken off pays nothing and does not use up the day's turn, so the button can be
  // tapped again.
  EXPECT_EQ(Player().Coin, 0);
  Tap("ButtonDailyFreeCoin");
  Tap("SheetConfirm");
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupShopCoin", "PopupRewardItems"));

  Restart();
  OpenShop();
  EXPECT_EQ(Player().Coin, 2);
  EXPECT_FALSE(Game().CanTap("ButtonDailyFreeCoin"));
  // A day passes in a pause, without a restart, and the offer has to come back all the same.
  Game().Pause(std::chrono::days(1));
  OpenShop();
  EXPECT_TRUE(Game().CanTap("ButtonDailyFreeCoin"));
}

TEST_F(CoinShopTest, AVeteranWhoNeverPaidGetsOneMoreVideoOnEachVisit) {
  options.prefs = {{"LocalGid", 35}};
  // Each opening of the shop is one visit: a video pays 2 coins and the button is gone until the
  // shop is opened again.
  for (const int balance : {2, 4}) {
    OpenShop();
    Tap("ButtonAdCoin");
    Tap("SheetConfirm");
    Tap("ButtonClaim");
    EXPECT_EQ(Player().Coin, balance);
    EXPECT_FALSE(Game().CanTap("ButtonAdCoin"));
  }
}

TEST(PriceTextTest, ASpaceFollowsALoneCurrencySign) {
  // The space goes in only if the price begins with a sign and something follows it: "US$0.99"
  // begins with letters, "1,99 €" with a digit, and "€" has nothing after it. The won and euro
  // signs take several bytes in UTF-8, so looking at the first byte alone would not do.
  const std::pair<std::string, std::string> cases[] = {
      {"$1.99", "$ 1.99"}, {"₩1,200", "₩ 1,200"}, {"1,99 €", "1,99 €"}, {"US$0.99", "US$0.99"}, {"€", "€"}, {"", ""}};
  for (const auto& [price, pretty] : cases) EXPECT_EQ(IAPManager::GetPrettyLocalizedPriceString(price), pretty);
}

}  // namespace
}  // namespace trellway
