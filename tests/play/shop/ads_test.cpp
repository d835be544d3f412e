/*
 * Checks when ads appear and what they pay. Interstitials are paced by a count of clears and by
 * time, and a purchase or an ad starts both afresh. Retries have a count of their own. The
 * device's ad script decides whether a video can be had or played, and the sheet buttons then end
 * it, so each test sets the script before it asks. The last test carries a video's reward into the
 * next level.
 */
#include "meta/ads/ad_network_manager.h"
#include "session/game_main.h"
#include "shell/ui_manager.h"
#include "shop_test.h"

namespace trellway {
namespace {

using testing::ElementsAre;

class AdsTest : public ShopTest {
 protected:
  static AdNetworkManager& Manager() { return *AdNetworkManager::Instance(); }
  static int Interstitials() { return Device().ads.timesShown[AdFormat::Interstitial]; }

  // Whether an interstitial followed.
  bool ClearLevel() {
    // Lets whatever the last step left finish, so that an ad of its own is not counted for this
    // clear.
    Settle();
    const int before = Interstitials();
    Play(RedRows().Goal("N1", 3).Moves(1));
    Match();
    Tap("ButtonOK");
    return Interstitials() > before;
  }
  void AskForVideo() {
    // Counts each call, whatever the flag says, so a count of 0 means that the callback was not
    // even called to report a failure.
    Manager().ShowRewardAVIAd({&Manager(), [this](bool) { ++rewards; }});
  }

  int rewards = 0;
};

TEST_F(AdsTest, AnInterstitialFollowsTheFifthClearOrThreeMinutes) {
  // The fifth clear shows one and the sixth does not, so the ad set the count back.
  for (int clear = 1; clear <= 6; ++clear) EXPECT_EQ(ClearLevel(), clear == 5) << clear;
  Wait(180);
  EXPECT_TRUE(ClearLevel());
  // The ad that the wait brought on starts the three minutes again.
  EXPECT_FALSE(ClearLevel());
}

TEST_F(AdsTest, APurchaseRestartsThePacing) {
  OpenShop();
  Wait(180);
  // Together with the 180 seconds, either rule alone would bring an ad at the next clear. The
  // purchase has to reset both.
  Manager().GameClearedCountForAD = 4;
  BuyRow("CoinPack1");
  EXPECT_FALSE(ClearLevel());
}

TEST_F(AdsTest, EveryFifthRetryForcesAnInterstitialWhichTheBackKeyCloses) {
  for (int retry = 1; retry <= 5; ++retry) {
    Play(RedRows().Goal("N1", 9));
    // Still 0 on the fifth pass, after four retries; the fifth tap below brings the ad.
    EXPECT_EQ(Interstitials(), 0);
    Game().PressKey(Key::Escape);
    Tap("ButtonRetry");
  }
  EXPECT_EQ(Interstitials(), 1);

  OpenLobby();
  Wait(5);
  Open(PopupType::PopupConnectionLost);
  Manager().ShowInterstitalAd();
  Game().PressKey(Key::Escape);
  // A single step is enough for the key to close the ad, and the popup beneath must not get the
  // same key.
  Game().Step();
  EXPECT_FALSE(Game().CanTap("SheetCancel"));
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupConnectionLost")) << "the key was the ad's alone";
}

TEST_F(AdsTest, InSomeCountriesAVeteranWhoNeverPaidSeesOneAfterEveryClear) {
  options.prefs = {{"CountryCode", "ID"}};
  EXPECT_FALSE(ClearLevel());
  // With the time reset and a count of 1, neither general rule is met. Only the country, the level
  // and the lack of a purchase are left to bring the ad.
  Manager().ResetAdTime();
  Player().CurrentLevelNo = 100;
  Manager().GameClearedCountForAD = 1;
  EXPECT_TRUE(Manager().ShowInterstitialAdOrRewardAd(AdAccessedBy::Game_Clear));
}

TEST_F(AdsTest, TheBannerShowsInTheLobbyAndNeverOverTheBoard) {
  OpenLobby();
  EXPECT_TRUE(Device().ads.IsBannerShown());
  Play(RedRows().Goal("N1", 9));
  EXPECT_FALSE(Device().ads.IsBannerShown());
  Game().PressKey(Key::Escape);
  Tap("ButtonOK");
  EXPECT_TRUE(Device().ads.IsBannerShown());
}

TEST_F(AdsTest, RemovedAdsStayRemoved) {
  OpenLobby();
  AskForVideo();
  // Ads are removed while a video is still on screen. It can be finished, and the loading veil
  // must lift.
  Manager().SetNoAds();
  Tap("SheetConfirm");
  EXPECT_FALSE(UIManager::Instance()->IsModalLoading);

  Restart();
  OpenLobby();
  Manager().ShowBanner();
  // Even a forced ad is refused, and after a restart, so the choice was stored.
  EXPECT_FALSE(Manager().ShowInterstitialAdOrRewardAd(AdAccessedBy::Game_Retry, /*force=*/true));
  EXPECT_FALSE(Device().ads.IsBannerShown());
}

TEST_F(AdsTest, WithNoVideoToShowANoticeOpensAndALaterOneStillPays) {
  OpenLobby();
  Device().ads.script.hasNoFill = true;
  AskForVideo();
  Settle();
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupCommonInfo"));
  Tap("ButtonOK");

  Device().ads.script.hasNoFill = false;
  AskForVideo();
  Tap("SheetConfirm");
  // Only the second request paid; the first, which found no video, did not leave the manager
  // stuck.
  EXPECT_EQ(rewards, 1);
}

TEST_F(AdsTest, AVideoThatFailsToPlayLiftsTheVeilAndPaysNothing) {
  OpenLobby();
  Device().ads.script.failsToPlay = true;
  AskForVideo();
  Settle();
  EXPECT_FALSE(UIManager::Instance()->IsModalLoading);
  EXPECT_EQ(rewards, 0);
}

TEST_F(AdsTest, AVideoAfterAWinEarnsMovesForTheNextLevel) {
  Play(RedRows().Goal("N1", 3).Moves(1));
  Match();
  Tap("ButtonNextByAD");
  Tap("SheetConfirm");
  Play(RedRows().Goal("N1", 9).Moves(10));
  Wait(3);
  // The level's own 10 moves and 3 from the video; the wait gives them time to arrive.
  EXPECT_EQ(GameMain::main->MoveCount(), 13);
}

}  // namespace
}  // namespace trellway
