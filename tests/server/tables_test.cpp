/*
 * Checks how the local server's tables come from the seed files, change through the save commands,
 * and go back out by download or export. Most tests edit over HTTP, then compare the stored rows,
 * the table versions, or the short text that Boards makes of all sub-boards. LevelForm gives a
 * complete level form and With swaps single fields in it, so a test spells out only what matters
 * to it. Calls to Restart() separate what is stored from what a new start takes from the seed.
 */
#include "platform/codec.h"
#include "server/server_test.h"

namespace trellway {
namespace {

using VersionList = std::map<std::string, int>;

class ServerTables : public ServerTest {
 protected:
  // A Form is a multimap, so inserting alone would leave the old value beside the new one. Erasing
  // first makes {"gid","2"} replace {"gid","1"}. The form is taken by value, so the caller's own
  // stays unchanged.
  static Form With(Form form, const Form& changes) {
    for (const auto& [field, value] : changes) form.erase(field);
    form.insert(changes.begin(), changes.end());
    return form;
  }

  static Form LevelForm(const Form& changes = {}) {
    return With({{"gid", "1"},
                 {"type", "UP"},
                 {"ab_test", "a"},
                 {"collect_data", "N1:5,J:2"},
                 {"game_mode", "-1"},
                 {"map_count", "2"},
                 {"map_mode", ""},
                 {"move_count", "12"},
                 {"res_level", "0"},
                 {"res_star", "0"},
                 {"star_point_1", "1"},
                 {"star_point_2", "2"},
                 {"star_point_3", "3"},
                 {"access_token", "secret"}},
                changes);
  }

  Json SaveBoard(const char* gid, const char* mid, const char* cells) const {
    return Ask("save_map?is_mobile=m", {{"gid", gid}, {"mid", mid}, {"board_data", cells}, {"drop", "GS|48=N1-50"}});
  }

  // Each stored sub-board as gid/mid=cells.
  std::string Boards(const Form& form = {}) const {
    // The fresh seed gives "1/1=N1 3/1=N3 ", with a blank after each entry. dump() would put
    // quotes around an id stored as text, so the comparison also checks that ids are numbers.
    std::string boards;
    for (const Json& row : Json(Ask("load_map?is_mobile=m", form).at("map"))) {
      boards += fmt::format("{}/{}={} ", row["gid"].dump(), row["mid"].dump(), row["board_data"].get<std::string>());
    }
    return boards;
  }
};

TEST_F(ServerTables, ListsTheShippedTablesAndSendsOnlyThoseAskedFor) {
  // The item table is shipped too, yet it has no version here, and the request below gets no rows
  // for it even though it asks.
  EXPECT_EQ(Versions(), (VersionList{{"coin", 1}, {"option", 1}, {"event_reward", 1}, {"game", 1}, {"map", 1}}));

  const Form form = {{"patch", "0"}, {"data_info", "\"coin,item,event_reward,game\""}};
  const Json reply = Ask("game_data", form);
  EXPECT_EQ(reply, Json::parse(R"({"crypt_fail":0,"network_result":0,"order":0,"m_SPEC_EVENT_REWARD":[],
      "m_SPEC_COIN":[{"lid":2,"coin":50,"price":4.99},{"lid":1,"coin":10,"price":0.99}],
      "m_SPEC_GAME":[{"gid":1,"arrival_time":7},{"gid":3}]})"));
  // With zip set, the body is the same JSON in gzip form, so it is unpacked before parsing and
  // cannot go through Ask.
  EXPECT_EQ(Json::parse(Gunzip(Post("game_data", With(form, {{"zip", "1"}}))->body)), reply);
  EXPECT_EQ(Ask("game_data", With(form, {{"data_info", "\"coin, item, event_reward, game\""}})), reply)
      << "the web build's list has blanks";
}

TEST_F(ServerTables, OnlyUneditedTablesFollowANewShipment) {
  // Starting again over an unchanged seed must not raise any version; the numbers checked below
  // would be too high otherwise.
  Restart();
  Ask("save_game?is_mobile=m", LevelForm());
  Ship("tables/option.json", R"([{"option_id":"MAX_LEVEL","option_value":"3"}])");
  Ship("levels/001.json", R"({"game":[{"gid":1}],"map":[{"gid":1,"mid":1,"board_data":"N6"}]})");
  Restart();

  // Option reaches 2 through the new shipment and game through the saved edit. Map stays at 1
  // because the shipped N6 board is not taken for the edited level.
  EXPECT_EQ(Versions(), (VersionList{{"coin", 1}, {"option", 2}, {"event_reward", 1}, {"game", 2}, {"map", 1}}));
  EXPECT_EQ(server->Table("option")[0]["option_value"], "3");
  EXPECT_EQ(server->Table("game")[0]["move_count"], 12);
  EXPECT_EQ(Boards(), "1/1=N1 3/1=N3 ") << "an edited level keeps the boards that it was edited with";
}

TEST_F(ServerTables, ASavedLevelReplacesItsRecordOrIsAddedInOrder) {
  Ask("save_game?is_mobile=m", LevelForm());
  Ask("save_game?is_mobile=m", LevelForm({{"gid", "2"}, {"type", "IN"}}));
  // The arrival_time of 7 survives from the seed because the form does not send it. Numbers sent
  // as text are stored as numbers, and type and access_token do not end up in the record.
  EXPECT_EQ(Ask("load_game?is_mobile=m", {{"gid", "1"}})["game"], Json::parse(R"([{"ab_test":"a","arrival_time":7,
      "collect_data":"N1:5,J:2","game_mode":-1,"gid":1,"map_count":2,"map_mode":"","move_count":12,"res_level":0,
      "res_star":0,"star_point_1":1,"star_point_2":2,"star_point_3":3}])"));
  const Json all = Ask("load_game?is_mobile=m")["game"];
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[1]["gid"], 2);
}

TEST_F(ServerTables, SubBoardsAreAppendedReplacedAndCleared) {
  // A mid of 0 asks for a new sub-board. Level 1 has one already, so the new one gets number 2,
  // returned as text.
  EXPECT_EQ(SaveBoard("1", "0", "N2")["mid"], "2");
  // The quote, semicolon and dashes would upset an SQL statement pasted together from text; they
  // must come back as plain data.
  SaveBoard("1", "1", "N4:J,'; --");
  EXPECT_EQ(Boards(), "1/1=N4:J,'; -- 1/2=N2 3/1=N3 ");
  EXPECT_EQ(server->Table("map")[1]["drop"], "GS|48=N1-50");

  // With del set, mid 999999 clears every sub-board of the level. Without del the same number is
  // refused, as a case further down shows.
  Ask("save_map?is_mobile=m", {{"gid", "1"}, {"mid", "999999"}, {"del", "1"}});
  EXPECT_EQ(Boards({{"gid", "1"}}), "");
  // After clearing, numbering starts again at 1.
  SaveBoard("1", "0", "N5");
  EXPECT_EQ(Boards(), "1/1=N5 3/1=N3 ");
  // Version 1 plus four writes: append, replace, clear, append. Loading does not count.
  EXPECT_EQ(Versions()["map"], 5);
}

TEST_F(ServerTables, AWholeLevelReplacesItsRecordAndEveryBoardAtOnce) {
  SaveBoard("1", "0", "N2");
  // The boards carry no mid and are numbered by their place in the list. Its length has to agree
  // with map_count, which LevelForm sets to 2.
  const Form level = LevelForm({{"map", R"([{"board_data":"N5","drop":"GS|48=N1-50"},{"board_data":"N6"}])"}});
  EXPECT_EQ(Ask("save_level?is_mobile=m", level)["mid"], "2");
  EXPECT_EQ(Boards(), "1/1=N5 1/2=N6 3/1=N3 ");
  EXPECT_EQ(server->Table("map")[0]["drop"], "GS|48=N1-50");
  EXPECT_EQ(server->Table("game")[0]["move_count"], 12);
  // Going from two boards to one must remove 1/2 as well, not just overwrite 1/1.
  Ask("save_level?is_mobile=m", With(level, {{"map_count", "1"}, {"map", R"([{"board_data":"N4"}])"}}));
  EXPECT_EQ(Boards(), "1/1=N4 3/1=N3 ");
}

TEST_F(ServerTables, ARefusedRequestChangesNothing) {
  // The versions are part of the snapshot, so a write that put back equal rows would still be
  // noticed.
  const auto everything = [this] { return std::tuple(Versions(), server->Table("game"), server->Table("map")); };
  const auto before = everything();
  const Form board = {{"gid", "1"}, {"mid", "1"}, {"board_data", "R"}};
  // Nearly every case spoils one thing in an otherwise good form: a number with a letter after it,
  // bytes that are not UTF-8, or one board where map_count says 2.
  const std::tuple<const char*, Form, int> cases[] = {
      {"save_game", LevelForm({{"star_point_3", "3x"}}), 400},
      {"save_game", LevelForm({{"gid", "0"}}), 400},
      {"save_game", LevelForm({{"map_count", "-1"}}), 400},
      {"save_game", LevelForm({{"collect_data", "\xff\xfe"}}), 400},
      {"save_map", {{"gid", "1"}, {"mid", "1"}}, 400},
      {"save_map", With(board, {{"mid", "999999"}}), 400},
      {"save_map", With(board, {{"board_data", std::string(1 << 20, 'R')}}), 413},
      {"save_level", LevelForm({{"map", R"([{"board_data":"R"}])"}}), 400},
      {"save_level", LevelForm({{"map", R"([{"board_data":"R"},{"drop":"R"}])"}}), 400},
      {"save_level", LevelForm({{"map", R"([{"board_data":"R"},{"board_data":["R"]}])"}}), 400},
      {"save_level", LevelForm({{"map", "[{"}}), 400},
      {"save_level", LevelForm({{"map_count", "0"}, {"map", "[]"}}), 400},
      {"game_data", {}, 400},
      {"drop_everything", {}, 404},
  };
  for (const auto& [command, form, status] : cases) {
    const httplib::Result reply = Post(command, form);
    ASSERT_TRUE(reply) << command;
    EXPECT_EQ(reply->status, status) << reply->body;
    EXPECT_EQ(Json::parse(reply->body)["result"], "fail");
  }
  // The same deletion that works as a POST finds no command when sent as a GET.
  EXPECT_EQ(Client().Get("/wex_bury/save_map?gid=1&mid=999999&del=1")->status, 404);
  EXPECT_EQ(Client().Post("/wex_bury/save_map", httplib::MultipartFormDataItems{{"gid", "1"}})->status, 400);

  // Both forms sent next are valid, so the 403 can only come from this setting.
  options.allowEdit = false;
  Restart();
  EXPECT_EQ(Post("save_game", LevelForm())->status, 403);
  EXPECT_EQ(Post("save_map", board)->status, 403);
  EXPECT_EQ(everything(), before);
}

TEST_F(ServerTables, AnExportSeedsTheSameTables) {
  // The edit gives the export something that the original seed does not hold.
  SaveBoard("3", "0", "N6");
  std::map<std::string, Json> exported;
  for (const auto& [name, version] : Versions()) exported[name] = server->Table(name);
  // The running server was built from the old options and still holds the edited tables. It must
  // export before Restart() replaces it with one that has an empty data folder and only the export
  // as its seed.
  options = {.dataDir = folder.Path() / "other", .seedDir = folder.Path() / "export"};
  server->Export(options.seedDir);
  Restart();
  for (const auto& [name, rows] : exported) EXPECT_EQ(server->Table(name), rows) << name;
  EXPECT_TRUE(std::filesystem::exists(options.seedDir / "levels/003.json"));
}

TEST_F(ServerTables, ADamagedSeedFileOrDatabaseIsNamed) {
  Ship("levels/003.json", R"({"game":)");
  Restart();
  // The restart over the damaged file goes through; the fault appears only when a request needs
  // the levels.
  const httplib::Result reply = Post("load_game");
  EXPECT_EQ(reply->status, 500);
  EXPECT_THAT(reply->body, testing::HasSubstr("003.json"));

  // The server has to be gone before its database file is overwritten.
  server.reset();
  ReplaceFile(options.dataDir / "server.db", std::string(4096, 'x'));
  EXPECT_THAT([this] { Restart(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("server.db")));
}

}  // namespace
}  // namespace trellway
