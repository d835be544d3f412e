// The player's save across wins, rewards, restarts and sudden ends.
#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include "data/data_test.h"

namespace trellway {
namespace {

using testing::Each;
using testing::ElementsAre;
using PlayerSaveTest = DataTest;

// The restart between the two halves is what the test is about: the three first-time flags must
// fall, while the first launch tick must be read back unchanged.
TEST_F(PlayerSaveTest, AFreshSaveIsFirstOnlyOnce) {
  Start();
  EXPECT_TRUE(Player().IsFirstPlayer && Player().IsFirstAppInstall && Player().IsFirstSession);
  EXPECT_THAT(Player().BoosterCount, Each(1));
  // Copied into a plain int before the restart, so the later check compares with the first
  // launch's number and not with the static itself.
  const int firstLaunch = PlayerDataManager::firstGameLaunchTick;
  const DateTime login = Clock::Now();

  // The clock moves before the restart, so the login check can tell the date kept from the first
  // start from the date of the second.
  options.now = At("2026-06-20");
  StartAgain();
  EXPECT_FALSE(Player().IsFirstPlayer || Player().IsFirstAppInstall || Player().IsFirstSession);
  EXPECT_EQ(*PlayerDataManager::firstGameLaunchTick, firstLaunch);
  EXPECT_EQ(FormatDateTime(Player().lastLoginDateTime), FormatDateTime(login));
}

// A win of the current level moves the player up by one, so 10 becomes 11. Winning an earlier
// level, 10 while at 12, leaves 12 and raises no flag. At the limit, 39 of 39, the level stays and
// all levels count as cleared; a limit of 0 ends the same way. Level 15 earns the season spin on
// the December date but not on the June one.
TEST_F(PlayerSaveTest, AWinMovesOnAndNeverBack) {
  const struct {
    const char* date;
    int level, won, limit;
    int levelAfter;
    bool allCleared, bonus, seasonSpin;
  } cases[] = {
      {"2026-06-15", 10, 10, 40, 11, false, true, false},  {"2026-06-15", 15, 15, 40, 16, false, false, false},
      {"2026-12-25", 15, 15, 40, 16, false, false, true},  {"2026-12-25", 20, 20, 40, 21, false, true, false},
      {"2026-12-25", 12, 10, 40, 12, false, false, false}, {"2026-06-15", 39, 39, 39, 39, true, false, false},
      {"2026-06-15", 33, 33, 0, 33, true, false, false},
  };
  Start();
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("winning {} at {} of {}", each.won, each.level, each.limit));
    SkipTo(each.date);
    ServerDataTable::MAX_LEVEL = each.limit;
    Player().CurrentLevelNo = each.level;
    // The flags would otherwise carry over: the bonus of the first case would still be set when
    // level 15 is checked.
    Player().AllLevelCleared = Player().isBonusLevelClear = Player().isSeansonSpinEventLevelClear = false;
    Player().UpdateLevelScore(each.won, 100, 1);
    // Read from the stored preferences and not from the player object, so the win must have been
    // written by the call itself.
    EXPECT_EQ(Prefs().GetInt("LocalGid"), each.levelAfter);
    EXPECT_EQ(Prefs().GetBool("AllClearedLevel"), each.allCleared);
    EXPECT_EQ(Player().isBonusLevelClear, each.bonus);
    EXPECT_EQ(Player().isSeansonSpinEventLevelClear, each.seasonSpin);
  }
}

// Entry n-1 of each list belongs to level n. Level 1 keeps its 500 against a new 400, yet its
// stars rise from 1 to 2, so the two records are judged apart. Level 2 has stars but no score, and
// its gap is filled with 0 once level 3 is stored.
TEST_F(PlayerSaveTest, EachLevelKeepsItsBestScoreAndBestStars) {
  options.prefs = {{"LocalGid", 3}, {"LvS", "[500]"}, {"LvP", "[1,3]"}};
  Start();
  ServerDataTable::MAX_LEVEL = 40;
  Player().UpdateLevelScore(1, 400, 2);
  Player().UpdateLevelScore(3, 900, 1);
  EXPECT_EQ(Prefs().GetString("LvS"), "[500,0,900]");
  EXPECT_EQ(Prefs().GetString("LvP"), "[2,3,1]");
}

TEST_F(PlayerSaveTest, RewardsReachTheirOwnStockAndUnknownOnesNone) {
  Start();
  // The cast also lets through numbers outside the known items, such as -1 and 1000, which must
  // change no stock.
  for (const int item : {-1, 0, 1, 7, 9, 16, 18, 19, 22, 1000}) {
    Player().RewardServerItem(static_cast<ServerItemIndex>(item), 2, ItemEarnedBy::CS_Reward);
  }
  Player().IncreaseBoosterData(ServerItemIndex::BoosterShuffle, 2, ItemEarnedBy::CS_Reward);
  // Takes 3 from a booster that a fresh save stocks with 1; no count may end below zero.
  Player().UpdateBoosterData(BoosterType::HBomb, -3);
  // The restart makes the counts below come from the save. A stock of 3 is the starting 1 plus a
  // reward of 2.
  StartAgain();
  EXPECT_EQ(Player().Coin, 2);
  EXPECT_THAT(Player().BoosterCount, ElementsAre(3, 1, 1, 0, 3, 3, 1, 1));

  // With 2 coins held, the plain sum would overflow an int; the total stops at the maximum
  // instead.
  Player().IncreaseCoin(std::numeric_limits<int>::max());
  EXPECT_EQ(Player().Coin, std::numeric_limits<int>::max());
}

TEST_F(PlayerSaveTest, AStoredValueThatDoesNotParseCountsAsAbsent) {
  // The coins are the one well-formed entry, there to show that broken neighbours do not spoil it.
  options.prefs = {{"CCC", 25},
                   {"LvS", "[1,"},
                   {"LvP", "[\"x\"]"},
                   {"LastLoginDateTime", "15.06.2026 12:00"},
                   {"LastDailyBonus", "soon"},
                   {"halloweenTime", "06/15/2026 11:00:00_0"},
                   {"saintTime", "_0_0"},
                   {"OpenStartPackTime", "never"},
                   {"OfferData", "2_x_1_"}};
  Start();
  Player().LoadLastDailyBonusDate();
  EXPECT_EQ(Player().Coin, 25);
  EXPECT_EQ(Player().dicPlayedLevelScore, (std::map<int, int>{{1, 0}}));
  EXPECT_EQ(Player().dicPlayedLevelStarPoint, (std::map<int, int>{{1, 0}}));
  EXPECT_TRUE(Player().IsFirstAppInstall);
  // An unreadable bonus date counts as exactly one day ago.
  EXPECT_EQ(Player().lastRecvDailyBonusDateTime, Clock::Now() - std::chrono::days(1));
  EXPECT_TRUE(Player().commonUserLocalData->GetData<UserLocalHalloweenTime>()->IsFreeSpin);
  EXPECT_TRUE(Player().commonUserLocalData->GetData<UserLocalSaintTime>()->IsFreeSpin);
  EXPECT_EQ(Player().GetData<StartPackData>()->OpenTime, "");
  EXPECT_EQ(Player().offerData.PurchaseOfferId, 0);
}

// Each case stores one value and names what the load makes of it. The level is held between 1 and
// 100000, the lucky gauge stops at 10, and coins and boosters do not go below 0.
TEST_F(PlayerSaveTest, AStoredValueOutOfRangeIsClampedOnLoad) {
  const struct {
    const char* key;
    int stored;
    int loaded;
  } cases[] = {
      {"CCC", -5, 0},
      {"LocalGid", 0, 1},
      {"LocalGid", 500, 500},  // Beyond the cached tables, as a lowered limit leaves a player.
      {"LocalGid", 999999999, 100000},
      {"SlotLuckyGaugeValue", 99, 10},
      {"SaintSlotLuckyGaugeValue", -5, 0},
      {"Booster_2", -3, 0},
  };
  const auto loaded = [](std::string_view key) {
    if (key == "CCC") return Player().Coin;
    if (key == "LocalGid") return Player().CurrentLevelNo;
    if (key == "SlotLuckyGaugeValue") return Player().SlotLuckyGaugeValue;
    if (key == "SaintSlotLuckyGaugeValue") return Player().SaintSlotLuckyGaugeValue;
    // The fallback for keys without a branch of their own is the third booster, so a case with a
    // new key needs a branch here, or it checks the wrong field.
    return Player().BoosterCount[2];
  };
  for (const auto& [key, stored, expected] : cases) {
    // The running game is closed before the preferences change, because the next start is what
    // must read them.
    Quit();
    options.prefs = {{key, stored}};
    Start();
    EXPECT_EQ(loaded(key), expected) << key << " stored as " << stored;
  }
}

// The three launches are answered with no country, with PH and with nothing again. The first
// answer leaves the country open, so the second launch asks once more; the third must not ask,
// which makes two requests.
TEST_F(PlayerSaveTest, TheCountryIsLookedUpUntilItIsKnown) {
  options.settings.geolocationHost = "https://geo.example";
  options.settings.geolocationKey = "key1";
  std::vector<std::string> asked;
  for (const char* body : {"{}", R"({"countryCode":"PH"})", "{}"}) {
    Restart();
    // Installed after the restart, so the lookup has to come during the wait. The body is copied,
    // while the list of addresses is shared by all launches.
    Http().intercept = [&asked, body](const HttpRequest& request) {
      if (request.url.starts_with("https://geo")) asked.push_back(request.url);
      return HttpReply{.body = body};
    };
    Wait(0.1);
  }
  EXPECT_EQ(asked, std::vector<std::string>(2, "https://geo.example/json/?fields=49155&key=key1"));
  EXPECT_EQ(Player().countryCode, "PH");
  // The handler refers to a local list, so the game is closed while that list still exists.
  Quit();
}

// A child process wins level after level, for a coin each, and reports every win once it is saved.
TEST_F(PlayerSaveTest, AProcessKilledWhileSavingLosesNothingThatItHadSaved) {
  // The fixed seed repeats the same delays in every run, though the exact point of the kill still
  // depends on the machine.
  RandomSource chance(7);
  for (int round = 0; round < 12; ++round) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t child = fork();
    if (child == 0) {
      Start();
      // With no reachable last level, every win raises the level, so coins and levels rise in
      // step.
      ServerDataTable::MAX_LEVEL = std::numeric_limits<int>::max();
      std::array<int, 2> saved{};
      do {
        Player().IncreaseCoin(1);
        Player().UpdateLevelScore(Player().CurrentLevelNo, 100, 1);
        // Taken after both calls have returned, so a report in the pipe stands for a state that
        // should already be on disk.
        saved = {Player().Coin, Player().CurrentLevelNo};
      } while (write(reports[1], &saved, sizeof saved) > 0);
      // Leaves without destructors or exit handlers, which in this forked copy would also act on
      // the parent's test files.
      _exit(1);
    }
    // While the parent held this end open, the draining loop below would never see the end of the
    // pipe.
    close(reports[1]);
    std::array<int, 2> saved{};
    // Blocks until the first win is reported, so the kill falls among the saves and not in the
    // start-up.
    const bool isSaving = read(reports[0], &saved, sizeof saved) > 0;
    usleep(chance.Range(0, 5000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // Reads what the child reported before it died. The read that finds the end writes nothing, so
    // the last report stays in place.
    while (read(reports[0], &saved, sizeof saved) > 0) {
    }
    close(reports[0]);
    // Asserted only after the child is reaped and the pipe closed, so a failure leaves neither
    // behind.
    ASSERT_TRUE(isSaving);

    Start();
    // The kill may fall between a save and its report. With 5 coins and level 6 reported, a child
    // that dies after the next coin leaves 6 coins and level 6, so differences of 1 and 0 are
    // right; anything less than the report is a loss.
    EXPECT_THAT(Player().Coin - saved[0], testing::AnyOf(0, 1));
    EXPECT_THAT(Player().CurrentLevelNo - saved[1], testing::AnyOf(0, 1));
    Quit();
  }
}

}  // namespace

}  // namespace trellway
