/*
 * Checks the lobby's events: the daily wheel, the two seasonal slot machines, the season wheel and
 * the party popup. Most payout tests go through Spin, which compares the player's goods before and
 * after and returns the single thing gained; the wheel and reel helpers then hold that against
 * what the popup displays. The clock is simulated, so a test picks its season by date and crosses
 * midnight by pausing the game. Where a test needs a certain player level, StartAtLevel comes
 * before StartOn, because StartOn opens the lobby.
 */
#include "data/server_data_table.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/events/lobby_controllers.h"
#include "meta/events/popup_daily_spin_reward.h"
#include "meta/events/popup_season_spin_event.h"
#include "meta/events/slot_game_reel.h"
#include "meta/events/slot_machine.h"
#include "play/flow/flow_test.h"
#include "shell/scenes/scene_control_manager.h"
#include "shell/ui_manager.h"

namespace trellway {
namespace {

using enum ServerItemIndex;

constexpr int kSpinPrice = 5;
constexpr int kEventLevel = 45;
constexpr int kPurse = 200;

// Each thing that can be won, with how many of it.
using Goods = std::map<ServerItemIndex, int>;

class EventsTest : public FlowTest {
 protected:
  // The date has to be in the options before the lobby opens. The purse is set afterwards, so a
  // test begins with 200 coins whatever the player had.
  void StartOn(std::string_view date) {
    options.now = ParseIso8601(date);
    OpenLobby();
    Player().Coin = kPurse;
  }

  template <class T>
  static T& Top() {
    // The cast gives null when the top popup is of another type, so the expected popup has to be
    // open and uppermost before this is called.
    return *Ref<T>(dynamic_cast<T*>(TopPopup()));
  }

  // Spin sees gains only in the items listed here. A prize of another kind would leave its
  // difference empty and fail the size check, so a new kind of reward has to be added to this
  // list.
  static Goods Possessions() {
    Goods goods{{Coin, Player().Coin}};
    for (const auto item : {BoosterHammer, BoosterCandyPack, BoosterHBomb, BoosterVBomb, PreBoosterPlusMove,
                            PreBoosterHBomb, PreBoosterSimpleBomb}) {
      goods[item] = Stock(ServerDataTable::GetBoosterTypeFromServerItemIndex(item));
    }
    return goods;
  }

  // Spins with the back key pressed on the way, takes the reward, and returns what was won beyond the price.
  std::pair<ServerItemIndex, int> Spin(std::string_view button, int price, const Action& meanwhile = {}) {
    Goods before = Possessions();
    // Taking the price off first keeps it out of the result: with 200 coins, a price of 5 and a
    // prize of 15, the purse ends at 210 and the gain is 210 - 195 = 15.
    before[Coin] -= price;
    // Kept only to compare addresses after the claim: the same popup must be on top again, which
    // also shows that the back key did not close it during the spin.
    const Popup* game = TopPopup();
    Game().Tap(button);
    Wait(0.5);
    Game().PressKey(Key::Escape);
    if (meanwhile) meanwhile();
    Settle();
    EXPECT_EQ(OpenPopupNames().back(), "PopupRewardItems");
    Tap("ButtonClaim");
    EXPECT_EQ(TopPopup(), game);

    Goods gained = Possessions();
    for (auto& [item, count] : gained) count -= before[item];
    // Unchanged items drop out, so exactly one entry, the prize, should remain. An empty result
    // becomes None with 0, which spares the callers a read past the end.
    std::erase_if(gained, [](const auto& entry) { return entry.second == 0; });
    EXPECT_EQ(gained.size(), 1U);
    return gained.empty() ? std::pair(None, 0) : std::pair<ServerItemIndex, int>(*gained.begin());
  }

  // Which of the things set round a wheel lies nearest to its pointer.
  template <class Things>
  static std::size_t UnderPointer(const WheelPopup& wheel, const Things& things) {
    const auto distance = [&](const auto& thing) {
      return glm::distance(thing->Owner()->Position(), wheel.selectBar->Position());
    };
    return static_cast<std::size_t>(std::ranges::min_element(things, {}, distance) - things.begin());
  }

  // The sectors' icons and amounts are copied before the spin, and the pointer is read after it.
  // The payout is thus held against what was on show when the player pressed the button, even if
  // the popup changes its labels later.
  void ExpectWheelPaysWhatItShows(std::string_view button, int price, const Action& meanwhile = {}) {
    const auto& wheel = Top<PopupDailySpinReward>();
    std::vector<std::pair<Sprite, std::string>> sectors;
    for (std::size_t i = 0; i < WheelPopup::MaxItem; ++i) {
      sectors.emplace_back(wheel.ImageRewardItems[i]->sprite, wheel.TextRewardItemValues[i]->GetText());
    }
    const auto [item, count] = Spin(button, price, meanwhile);
    const auto& [icon, amount] = sectors[UnderPointer(wheel, wheel.ImageRewardItems)];
    EXPECT_EQ(icon.Name(), UIManager::Instance()->GetServerRewardItemTypeSprite(item).Name());
    EXPECT_EQ(amount, fmt::format("x {}", count));
  }
};

TEST_F(EventsTest, TheDailyWheelIsFreeOnceADayAndPaysWhatItLandsOn) {
  StartOn("2026-06-15T12:00");
  Tap("ButtonDailySpin");
  ExpectWheelPaysWhatItShows("ButtonFreeSpin", 0);
  EXPECT_FALSE(Game().CanTap("ButtonFreeSpin"));
  for (int spin = 0; spin < 6; ++spin) ExpectWheelPaysWhatItShows("ButtonSpin", kSpinPrice);

  // A spin paid for before midnight stays a paid one, and leaves the new day's free spin.
  ExpectWheelPaysWhatItShows("ButtonSpin", kSpinPrice, [this] { Game().Pause(std::chrono::hours(13)); });
  // Noon plus 13 hours is 01:00 on the next day, so the free button must be available again.
  ExpectWheelPaysWhatItShows("ButtonFreeSpin", 0);

  // One coin short, 4 against a price of 5: a second popup opens over the wheel and the purse
  // stays as it is.
  Player().Coin = kSpinPrice - 1;
  Tap("ButtonSpin");
  EXPECT_EQ(OpenPopupNames().size(), 2U);
  EXPECT_EQ(Player().Coin, kSpinPrice - 1);
}

struct Machine {
  const char* date;
  const char* popup;
  const char* icon;
  // When true, the reels show the vertical line bomb for a horizontal one paid out, and the other
  // way round.
  bool swapsLineBombs;
  const char* sale;
};

class SlotMachineTest : public EventsTest, public testing::WithParamInterface<Machine> {
 protected:
  void OpenMachine() {
    StartAtLevel(kEventLevel);
    StartOn(GetParam().date);
    Tap(GetParam().icon);
    ASSERT_THAT(OpenPopupNames(), ElementsAre(GetParam().popup));
  }

  // Coins are graded by the number of matching reels: 50 or more show three coin symbols, 10 to 49
  // show two, and fewer show one. A prize of 15 coins therefore needs two. Any other item needs
  // all three.
  void ExpectReelsShowWhatIsPaid(std::string_view button, int price, const Action& meanwhile = {}) {
    auto [item, count] = Spin(button, price, meanwhile);
    if (GetParam().swapsLineBombs && (item == BoosterHBomb || item == BoosterVBomb)) {
      item = item == BoosterHBomb ? BoosterVBomb : BoosterHBomb;
    }
    const int showing =
        static_cast<int>(std::ranges::count(Top<SlotMachine>().slotGameReels, SlotMachine::GetImageIndex(item),
                                            [](const auto& reel) { return reel->symbol; }));
    EXPECT_EQ(showing, item != Coin || count >= 50 ? 3 : count >= 10 ? 2 : 1) << count;
  }
};

TEST_P(SlotMachineTest, PaysWhatItsReelsShowOnTheFreeThePaidAndTheLuckySpin) {
  // A failed ASSERT inside a helper leaves only the helper, so this wrapper is what ends the test
  // as well.
  ASSERT_NO_FATAL_FAILURE(OpenMachine());
  ExpectReelsShowWhatIsPaid("ButtonFreeSpin", 0);
  // The free spin above already counts as 1, so the loop pays for the rest of the gauge up to
  // 10/10. The full gauge then gives a free spin, which is itself the first of the next round,
  // hence 1/10.
  for (int spin = 1; spin < SlotMachine::MAX_LUCKY_GAUGE; ++spin) {
    EXPECT_FALSE(Game().CanTap("ButtonFreeSpin"));
    ExpectReelsShowWhatIsPaid("ButtonSpin", kSpinPrice);
  }
  EXPECT_EQ(TextOf("TextLuckyGauge"), "10/10");
  ExpectReelsShowWhatIsPaid("ButtonFreeSpin", 0);
  EXPECT_EQ(TextOf("TextLuckyGauge"), "1/10");

  // Noon plus 23 hours is 11:00 the next day. The spin was paid for before midnight, so it still
  // costs 5 and must not use up the new free one.
  ExpectReelsShowWhatIsPaid("ButtonSpin", kSpinPrice, [this] { Game().Pause(std::chrono::hours(23)); });
  EXPECT_TRUE(Game().CanTap("ButtonFreeSpin")) << "the next day's";
}

TEST_P(SlotMachineTest, DestroyedInMidSpinItGivesTheInputBack) {
  ASSERT_NO_FATAL_FAILURE(OpenMachine());
  Game().Tap("ButtonFreeSpin");
  EXPECT_EQ(EventSystem::Current(), nullptr);
  // The event system is null while the reels turn. Closing the popup now means the spin never
  // reaches its normal end, so the input has to be restored by the teardown itself.
  PopupManager::Instance()->CloseAllPopup();
  EXPECT_NE(EventSystem::Current(), nullptr);
}

TEST_P(SlotMachineTest, WithNoRewardRowNothingIsChargedOrLocked) {
  ASSERT_NO_FATAL_FAILURE(OpenMachine());
  // Uses up the free spin, so that the next one is a paid spin and a wrongful charge would show.
  Spin("ButtonFreeSpin", 0);
  auto& events = ServerDataTable::Instance()->CServerDataTable;
  // Both seasons' rows are cleared because the same body runs for both machines.
  events.GetData<ServerDataHalloween>()->SpecEventReward.clear();
  events.GetData<ServerDataSaint>()->SpecEventReward.clear();
  const Goods before = Possessions();
  Tap("ButtonSpin");
  EXPECT_EQ(Possessions(), before);
}

TEST_P(SlotMachineTest, ARowOfAnItemOnNoReelShowsNoWinAndOffersNoReward) {
  ASSERT_NO_FATAL_FAILURE(OpenMachine());
  Spin("ButtonFreeSpin", 0);
  auto& events = ServerDataTable::Instance()->CServerDataTable;
  for (auto* rows :
       {&events.GetData<ServerDataHalloween>()->SpecEventReward, &events.GetData<ServerDataSaint>()->SpecEventReward}) {
    for (PacketDataSpecEventReward& row : *rows) row.item_index = 99;
  }
  Goods expected = Possessions();
  // Unlike the case with no rows, this spin is charged although it wins nothing.
  expected[Coin] -= kSpinPrice;

  Tap("ButtonSpin");
  EXPECT_EQ(Possessions(), expected);
  EXPECT_THAT(OpenPopupNames(), ElementsAre(GetParam().popup));
  std::set<int> symbols;
  for (const auto& reel : Top<SlotMachine>().slotGameReels) symbols.insert(reel->symbol);
  // As many different symbols as reels means no two match. The coin must be missing too, since a
  // single coin symbol already stands for a small coin prize.
  EXPECT_EQ(symbols.size(), SlotMachine::kReelCount);
  EXPECT_EQ(symbols.count(SlotMachine::GetImageIndex(Coin)), 0U);
}

TEST_P(SlotMachineTest, TheAutomaticOfferOpensTheSaleAtOnceAndTheCoinBarComesBackAfterIt) {
  StartAtLevel(kEventLevel);
  StartOn(GetParam().date);
  // Set after the lobby has opened and before the icon is tapped; this one field governs the offer
  // of both machines.
  ServerDataTable::Instance()->HalloweenAutoPopup = 2;
  Tap(GetParam().icon);
  EXPECT_THAT(OpenPopupNames(), ElementsAre(GetParam().popup, GetParam().sale));
  Tap("ButtonClose");
  EXPECT_THAT(OpenPopupNames(), ElementsAre(GetParam().popup));
  EXPECT_TRUE(Game().CanTap("ButtonAddCoin"));
}

TEST_P(SlotMachineTest, OutOfSeasonItHasNoIcon) {
  StartAtLevel(kEventLevel);
  StartOn("2026-06-15T12:00");
  EXPECT_FALSE(Game().CanTap(GetParam().icon));
}

INSTANTIATE_TEST_SUITE_P(
    Season, SlotMachineTest,
    testing::Values(Machine{"2026-10-25T12:00", "PopupSlotGame", "IconHalloween", false, "PopupSlotSale"},
                    Machine{"2026-03-15T12:00", "PopupSaintPatrick", "IconSaintPatrick", true, "PopupSaintSale"}));

TEST_F(EventsTest, TheSaintPatrickMachineLightsThePayLineOfItsPrizeOrKeepsTheLastOneLit) {
  StartAtLevel(kEventLevel);
  StartOn("2026-03-15T12:00");
  Tap("IconSaintPatrick");
  const auto& machine = Top<PopupSaintPatrick>();
  auto& rows = ServerDataTable::Instance()->CServerDataTable.GetData<ServerDataSaint>()->SpecEventReward;
  // The last number is the index of the one effect that must be lit. The order of the cases
  // matters: PreBoosterPlusMove follows the hammer and expects the hammer's line, 7, to be still
  // lit, so a case put between them could change its result.
  const std::tuple<ServerItemIndex, int, std::size_t> cases[] = {
      {Coin, 15, 1},        {Coin, 14, 2},       {Coin, 100, 0}, {BoosterHammer, 1, 7}, {PreBoosterPlusMove, 1, 7},
      {BoosterHBomb, 1, 5}, {BoosterVBomb, 1, 6}};
  for (const auto& [item, amount, line] : cases) {
    SCOPED_TRACE(fmt::format("{} x{}", static_cast<int>(item), amount));
    const int itemIndex = static_cast<int>(item);
    // Both table types get the same single row, so the prize is this case's whichever table the
    // spin draws from.
    rows = {{.table_type = 1, .item_index = itemIndex, .item_amount = amount, .prob = 1},
            {.table_type = 2, .item_index = itemIndex, .item_amount = amount, .prob = 1}};
    const bool isFree = Game().CanTap("ButtonFreeSpin");
    Spin(isFree ? "ButtonFreeSpin" : "ButtonSpin", isFree ? 0 : kSpinPrice);
    for (std::size_t each = 0; each < machine._endTableEffect.size(); ++each) {
      EXPECT_EQ(machine._endTableEffect[each]->IsActiveSelf(), each == line) << each;
    }
  }
}

TEST_F(EventsTest, AfterALevelTheMachineComesOnlyOnEveryTenthLevelAndOnlyOnce) {
  StartAtLevel(19);
  StartOn("2026-10-25T12:00");
  // Winning level 19 leads on to 20, a multiple of ten, while 21 leads on to 22.
  for (const auto& [gid, isOffered] : {std::pair{19, true}, std::pair{21, false}}) {
    SCOPED_TRACE(gid);
    Player().CurrentLevelNo = gid;
    Play(RedRows().Gid(gid).Goal("N1", 3).Moves(1));
    Match(0);
    ControllerLobbyAlertPoup::Refresh();  // Twice, as though the result had been reached again.
    Tap("ButtonOK");
    if (isOffered) {
      EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupSlotGame"));
      PressBack();
    }
    // Right after the machine is closed comes the start popup, not a second machine, despite the
    // two refreshes above.
    EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupGameStart"));
  }
}

TEST_F(EventsTest, AnEventThatTheServerHasClosedHasNoIconAndNoReminder) {
  StartAtLevel(kEventLevel);
  StartOn("2026-10-25T12:00");
  // The lobby is already open at this point, so the test plays a level and loads the lobby again
  // to have the closed event noticed.
  ServerDataTable::Instance()->CServerDataTable.GetData<ServerDataHalloween>()->SpecEvent->open_yn = "n";
  Play(RedRows().Goal("N1", 9));
  SceneControlManager::Instance()->LoadScene(SceneType::Lobby);
  Settle();
  EXPECT_FALSE(Game().CanTap("IconHalloween"));
  EXPECT_THAT(OpenPopupNames(), IsEmpty());
  EXPECT_FALSE(Player().commonUserLocalData->GetData<UserLocalHalloweenTime>()->IsEventOn);
}

TEST_F(EventsTest, TheSeasonWheelAfterAFifthLevelSellsItsPackAtTheDiscountItLandsOn) {
  StartAtLevel(5);
  StartOn("2026-12-24T12:00");
  Prefs().SetBool("Christmas2026", true);  // The first wheel of a season sells a token pack.
  Play(RedRows().Gid(5).Goal("N1", 3).Moves(1));
  Match(0);
  ASSERT_THAT(OpenPopupNames(), ElementsAre("PopupSeansonSpinEventChristmas"));
  const auto& wheel = Top<PopupSeasonSpinEventBase>();
  // Read before any spin, as the undiscounted base for the price check below.
  const int listPrice = std::stoi(wheel.TextSaleCoin->GetText());

  // Back must not close the wheel before it has been spun; the tap that follows needs it open.
  PressBack();
  Tap("ButtonFreeSpin");
  EXPECT_EQ(Player().Coin, kPurse);
  Tap("ButtonSpin");
  Tap("ButtonSpin");
  // The first spin is free, the second costs 1 and the third 2, which leaves 197 of 200.
  EXPECT_EQ(Player().Coin, kPurse - 1 - 2);

  const int percent =
      std::stoi(wheel.TextSpinItemDiscountRate[UnderPointer(wheel, wheel.TextSpinItemDiscountRate)]->GetText());
  const int price = std::stoi(wheel.TextDiscountSaleCoin->GetText());
  // The tolerance of 1 allows rounding either way: a list price of 25 at 30 percent off is 17.5,
  // so both 17 and 18 pass.
  EXPECT_NEAR(price, listPrice * (100 - percent) / 100.0, 1);
  // The first character is a sign before the number and is skipped.
  const int packCoins = std::stoi(wheel.TextRewardCoin->GetText().substr(1));
  Tap("ButtonBuy");
  EXPECT_EQ(Player().Coin, kPurse - 3 - price + packCoins);
  EXPECT_EQ(Stock(BoosterType::Hammer), 2);
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupGameClearNew"));
}

TEST_F(EventsTest, PartyTimeOpensAndClosesThoughNothingOffersIt) {
  StartOn("2026-06-15T12:00");
  PopupManager::Instance()->Open(PopupType::PopupPartyTimeAlert);
  // The popup has to stay up for three seconds without closing by itself.
  Wait(3);
  ASSERT_THAT(OpenPopupNames(), ElementsAre("PopupPartyTimeAlert"));
  Tap("ButtonClose");
  EXPECT_THAT(OpenPopupNames(), IsEmpty());
}

}  // namespace
}  // namespace trellway
