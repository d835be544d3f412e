// The start-up exchange with the server, and the cache that it leaves.
#include <cstdlib>

#include "data/cache/data_encryption.h"
#include "data/cache/local_data_manager.h"
#include "data/data_test.h"
#include "data/game_data_load_manager.h"
#include "level/map_data.h"
#include "platform/codec.h"
#include "services/global_setting.h"
#include "shell/popups/popup_manager.h"

namespace trellway {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

// In the order in which a first run names the tables in its request.
constexpr const char* kTables[] = {"coin", "option", "event", "event_reward", "game", "map"};

// The explicit array call keeps this a list with one record; with bare braces alone, nlohmann has
// to guess between an object and an array.
json Limit(int maxLevel) { return json::array({{{"option_id", "MAX_LEVEL"}, {"option_value", maxLevel}}}); }

// The coin amount is the mark by which a test tells which version of the table is loaded.
json OneCoinRow(int coins) { return json::array({{{"lid", 1}, {"coin", coins}, {"price", 5.99}}}); }

// The same command serves two purposes: patch 1 asks for the list of versions, patch 0 for the
// tables named in data_info.
bool AsksForTables(const ServerRequest& request) {
  return request.Command() == "game_data" && request.Text("patch") == "0";
}

// A test here usually fills the cache with a first run, launches again, changes the server's
// tables or replies before the load has run, and then looks at which tables were asked for.
class TableLoadTest : public WatchedServerTest {
 protected:
  void FirstRun() {
    Launch();
    Settle();
  }

  // Lets the load run, and gives the table list of each request for tables.
  std::vector<std::string> Fetched() {
    // The load has to finish before the requests are read. An empty result means that no request
    // for tables went out, even though the version request did.
    Settle();
    std::vector<std::string> lists;
    for (const ServerRequest& request : Requests("game_data")) {
      // The text is kept as sent, with its own quotation marks, which is why the expected lists
      // contain escaped quotes.
      if (AsksForTables(request)) lists.push_back(request.Text("data_info"));
    }
    return lists;
  }

  std::filesystem::path CacheOf(std::string_view table) const {
    return dataFolder.Path() / LocalDataManager::FileOfTable(table);
  }
};

// The first request asks for versions and names no table; the second differs from it only in patch
// and data_info. With nothing cached, it must name every table.
TEST_F(TableLoadTest, AFirstRunSendsTheCommonFieldsAndCachesEveryTable) {
  FirstRun();

  Fields expected = {{"device", "android"},
                     {"device_id", Device().Info().uniqueId},
                     {"userversion", std::to_string(GlobalSetting::ConfigData->AppVersionNumber)},
                     {"access_token", ""},
                     {"order", "0"},
                     {"zip", "0"},
                     {"patch", "1"},
                     {"data_info", ""}};
  const auto requests = Requests("game_data");
  // An assertion and not an expectation, since the lines below index both requests.
  ASSERT_EQ(requests.size(), 2);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].fields, expected);
  expected["patch"] = "0";
  expected["data_info"] = "\"coin,option,event,event_reward,game,map\"";
  EXPECT_EQ(requests[1].fields, expected);

  for (const char* table : kTables) {
    const std::string cached = LocalDataManager::GetFileContents(LocalDataManager::FileOfTable(table), true);
    EXPECT_EQ(json::parse(cached).size(), Server().Table(table).size()) << table;
  }
}

// Holds the cache to a format that an outside tool can read: AES-256 in ECB mode with the padding
// that openssl expects, as base64 on a single line. ECB takes no initial vector, so the key in hex
// is enough. A change to any of these makes old caches unreadable and fails here.
TEST_F(TableLoadTest, TheCacheDeciphersWithTheOpensslCommand) {
  FirstRun();
  const auto plain = dataFolder.Path() / "plain.json";
  const std::string command = fmt::format("openssl enc -d -aes-256-ecb -a -A -K {} -in '{}' -out '{}'",
                                          ToHex(GetSettings().cacheKey), CacheOf("option").string(), plain.string());
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(json::parse(ReadFile(plain).value()), Server().Table("option"));
}

TEST_F(TableLoadTest, OnlyATableWhoseVersionRoseIsFetched) {
  FirstRun();
  Launch();
  EXPECT_THAT(Fetched(), IsEmpty());
  // Nothing was fetched in this launch, so the threshold must also be set when the tables come
  // from the cache.
  EXPECT_EQ(Player().NonPayingUserLevelThreshold, Tables().AD_REWARD_GAME_LEVEL);

  Launch();
  // Replaced after the launch but before the load has settled, so this same launch already sees
  // the raised version.
  Server().ReplaceTable("coin", OneCoinRow(777));
  EXPECT_THAT(Fetched(), ElementsAre("\"coin\""));
  EXPECT_EQ(Tables().m_dicTableCoin.at(0).coin, 777);

  // Without a server the new row can only come from the file that the previous launch wrote.
  options.server = GameOptions::kNoServer;
  StartAgain();
  EXPECT_EQ(Tables().m_dicTableCoin.at(0).coin, 777) << "the cache serves without a server";
  // The price passes through JSON text into a float, so it is compared with a tolerance.
  EXPECT_FLOAT_EQ(Tables().m_dicTableCoin.at(0).price, 5.99F);
}

// The stored version list must follow the server downwards too. Coin drops to 0 and is not
// fetched, as 0 is no rise, but the 0 is stored. At the next launch the server's usual version is
// above 0, so coin is fetched. Had the old higher number been kept, that return would go
// unnoticed.
TEST_F(TableLoadTest, AVersionThatTheServerLoweredIsFetchedWhenItRisesAgain) {
  FirstRun();
  Launch();
  // The server goes back to an older coin table while the options change.
  json lowered = json::array();
  // The row is a copy, so the edits do not reach the manager's own list.
  for (PacketDataTableVersion row : LocalDataManager::GetTableVersion()) {
    if (row.table_name == "coin") row.table_version = 0;
    if (row.table_name == "option") ++row.table_version;
    lowered.push_back({{"table_name", row.table_name}, {"table_version", row.table_version}});
  }
  Server().ReplaceTable("option", Limit(40));
  // Only the version request gets the forged list; an empty optional leaves other requests, such
  // as the one for the option table, to the server's usual answer.
  script = [&](const ServerRequest& request) {
    return request.Command() == "game_data" && request.Text("patch") == "1"
               ? std::optional(ServerReply::Json({{"crypt_fail", 0}, {"m_DATA_VERSION", lowered}}))
               : std::nullopt;
  };
  EXPECT_THAT(Fetched(), ElementsAre("\"option\""));
  EXPECT_EQ(LocalDataManager::GetTableVersion().at(0).table_version, 0) << "the file holds the server's list";

  script = nullptr;
  Launch();
  EXPECT_THAT(Fetched(), ElementsAre("\"coin\""));
}

// The three failures are a lost connection, a body that is not JSON, and valid JSON without the
// table. None may record the new version, or the next launch would take the table for up to date.
TEST_F(TableLoadTest, ATableThatDidNotArriveIsAskedForAtTheNextLaunch) {
  FirstRun();
  const ServerReply failures[] = {ServerReply::Dropped(), {.body = "<html>"}, {.body = "{}"}};
  for (int coins = 1; const ServerReply& failure : failures) {
    Launch();
    // The amounts run 2, 3, 4, so a value left over from an earlier round cannot pass for the new
    // one.
    Server().ReplaceTable("coin", OneCoinRow(++coins));
    script = [&](const ServerRequest& request) {
      return AsksForTables(request) ? std::optional(failure) : std::nullopt;
    };
    Settle();
    EXPECT_NE(Tables().m_dicTableCoin.at(0).coin, coins);

    script = nullptr;
    Launch();
    EXPECT_THAT(Fetched(), ElementsAre("\"coin\""));
    EXPECT_EQ(Tables().m_dicTableCoin.at(0).coin, coins);
  }
}

TEST_F(TableLoadTest, ATableThatCouldNotBeCachedKeepsItsOldVersion) {
  FirstRun();
  const int oldVersion = LocalDataManager::GetTableVersion().at(0).table_version;
  Launch();
  Server().ReplaceTable("coin", OneCoinRow(777));
  std::filesystem::remove(CacheOf("coin"));
  // A directory under the file's name makes the write of the cache fail while the download itself
  // succeeds.
  std::filesystem::create_directory(CacheOf("coin"));
  Settle();
  EXPECT_EQ(Tables().m_dicTableCoin.at(0).coin, 777);
  // The new rows are used at once, but the version stays old. With the new version stored, later
  // launches would not ask again for a table that the cache lacks.
  EXPECT_EQ(LocalDataManager::GetTableVersion().at(0).table_version, oldVersion);
}

TEST_F(TableLoadTest, ADamagedCacheFileGivesWayToTheShippedTableAndIsFetchedAgain) {
  FirstRun();
  const int levels = MapData::LevelCount();
  const std::string whole = ReadFile(CacheOf("game")).value();
  // The first three are damaged as files, the last three decipher well but hold cut JSON, rows
  // that are not records, or no rows. The cut at 64 characters leaves 48 bytes, three whole AES
  // blocks, so neither the base64 nor the block length gives it away.
  const std::string damaged[] = {"",
                                 whole.substr(0, whole.size() - 1),
                                 whole.substr(0, 64),
                                 DataEncryption::EncryptString("[{\"gid\":"),
                                 DataEncryption::EncryptString("[1,2]"),
                                 DataEncryption::EncryptString("[]")};
  for (const std::string& content : damaged) {
    ReplaceFile(CacheOf("game"), content);
    Launch();
    Start();
    // Checked before the fetch is awaited, so the levels must come from the shipped table.
    EXPECT_EQ(MapData::LevelCount(), levels);
    EXPECT_THAT(Fetched(), ElementsAre("\"game\"")) << content;
    // The same table enciphers to the same bytes, because ECB mixes in nothing random, so the
    // repaired file can be compared whole.
    EXPECT_EQ(ReadFile(CacheOf("game")), whole);
  }
}

TEST_F(TableLoadTest, WhatAReplyLacksOrLeavesEmptyDoesNotTouchTheCache) {
  FirstRun();
  const auto options = ReadFile(CacheOf("option"));
  const auto levels = ReadFile(CacheOf("game"));

  Tables().InitTable();
  Tables().LoadTableFromLocalFile();  // A fill between the two replies.
  ResPacketLoadGameTable reply;
  // Coin has a row, game is present but empty, and option is not mentioned; neither of the last
  // two may overwrite its file.
  reply.Read({{"m_SPEC_COIN", OneCoinRow(5)}, {"m_SPEC_GAME", json::array()}});
  Tables().SetTable(&reply);
  Tables().LoadTableFromLocalFile();

  EXPECT_EQ(ReadFile(CacheOf("option")), options);
  EXPECT_EQ(ReadFile(CacheOf("game")), levels);
  EXPECT_GT(MapData::LevelCount(), 0);
}

TEST_F(TableLoadTest, ALevelFileMayHoldAWholeReply) {
  Start();
  // The rows sit under a "game" key, as in a reply, and must be found there; each gid becomes the
  // key of its level.
  LocalDataManager::SaveFile("LevelData.txt", R"({"game":[{"gid":7,"move_count":33}]})");
  ASSERT_TRUE(ServerDataTable::LoadGameLevelDataFromLocalFile());
  EXPECT_EQ(MapData::dicServerGameData().at(7).move_count, 33);
}

// With the old end at 40, a player at 20 hears of new levels and one at 19 does not. A player who
// had cleared all 40 is also moved on to 41. A reload with the limit still at 40 announces
// nothing.
TEST_F(TableLoadTest, NewLevelsAreAnnouncedToPlayersNearTheOldEnd) {
  Launch();
  OpenLobby();
  const auto reloadWithLimit = [this](int maxLevel) {
    Server().ReplaceTable("option", Limit(maxLevel));
    GameDataLoadManager::Instance()->StartLoadData();
    Wait(0.5);
    const bool announced = Shows("New levels!");
    // A popup left open would be found again by the next reload and counted as its announcement.
    PopupManager::Instance()->CloseAllPopup();
    return announced;
  };
  const struct {
    int level;
    bool allCleared;
    int newLimit;
    bool announced;
    int levelAfter;
  } cases[] = {
      {19, false, 60, false, 19}, {20, false, 60, true, 20}, {40, true, 60, true, 41}, {40, true, 40, false, 40}};
  for (const auto& each : cases) {
    // Lowered before the load that sets the old end, and given the case's value only after it, so
    // that the measured load alone acts on it.
    Player().AllLevelCleared = false;
    reloadWithLimit(40);
    Player().CurrentLevelNo = each.level;
    Player().AllLevelCleared = each.allCleared;
    EXPECT_EQ(reloadWithLimit(each.newLimit), each.announced) << each.level;
    EXPECT_EQ(Player().CurrentLevelNo, each.levelAfter);
  }
  // A separate reader looks at the file. The last case set the level to 40 in memory only, so the
  // 41 found here was written by the case before it.
  EXPECT_EQ(Preferences(dataFolder.Path()).GetInt("LocalGid"), 41) << "the new level is on disk at once";
}

TEST_F(DataTest, OptionsKeepTheirValueWhenAbsentAndFallToZeroWhenMalformed) {
  Start();
  Tables().LoadTableSpecOption({{"MAX_LEVEL", "77"}, {"CP_ENABLE", "1"}, {"SESSION_TIME_MINUTE", "4"}});
  // MAX_LEVEL is absent and keeps 77, while "true" and "abc" are not numbers and turn into 0. In
  // "3,x" the bad part also counts as 0, which enables pushes 3 and 0 but not 1.
  Tables().LoadTableSpecOption({{"CP_ENABLE", "true"},
                                {"SESSION_TIME_MINUTE", "abc"},
                                {"TUTORIAL_LV_3", "9912"},
                                {"TUTORIAL_LV_5", "9912"},
                                {"LOCAL_PUSH_ENABLE_INDEX", "3,x"}});
  EXPECT_EQ(ServerDataTable::GetLimitLevel(), 77);
  EXPECT_FALSE(Tables().EnableHalvexCrossPromotion);
  EXPECT_EQ(Tables().SessionTimeMinute, 0);
  // Two tutorial options name 9912, and the earlier one, TUTORIAL_LV_3, decides the index.
  EXPECT_EQ(Tables().GetTutorialIndex(9912), 2);
  EXPECT_TRUE(Tables().IsEnableLocalPush(3) && Tables().IsEnableLocalPush(0));
  EXPECT_FALSE(Tables().IsEnableLocalPush(1));
}

TEST_F(DataTest, TheShippedTablesFitTheShippedLevels) {
  Start();
  const int limit = ServerDataTable::GetLimitLevel();
  // A limit above the count would lead players to levels without a map; one below it would hide
  // shipped levels.
  EXPECT_EQ(limit, MapData::LevelCount());
  EXPECT_EQ(std::ranges::count(Tables().m_dicTableCoin, 1, &PacketDataSpecCoin::view), 5);
  for (const eEventKey key : {eEventKey::HALLOWEEN, eEventKey::SAINTPATRICK}) {
    const AbstractServerData& event = *Tables().CServerDataTable.GetDataKey(key);
    EXPECT_EQ(event.SpecEvent.value().id, static_cast<int>(key));
    EXPECT_LT(event.StartTime, event.EndTime);
    // The set sorts and drops repeats, so the check below asks that both table types occur and no
    // third one does.
    std::set<int> spins;
    for (const PacketDataSpecEventReward& row : event.SpecEventReward) {
      spins.insert(row.table_type);
      const auto item = static_cast<ServerItemIndex>(row.item_index);
      // A reward outside coins and stocked boosters would have no stock to go to.
      EXPECT_TRUE(item == ServerItemIndex::Coin ||
                  IsStockedBooster(ServerDataTable::GetBoosterTypeFromServerItemIndex(item)));
    }
    EXPECT_THAT(spins, ElementsAre(1, 2));
  }
}

}  // namespace

}  // namespace trellway
