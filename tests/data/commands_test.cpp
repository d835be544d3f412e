// Commands on their way to the server and back.
#include <thread>

#include "data/data_test.h"
#include "data/game_data_load_for_fb_manager.h"
#include "data/net/net_requests.h"
#include "data/net/network_manager.h"
#include "data/net/web_command.h"
#include "level/map_data.h"
#include "platform/codec.h"

namespace trellway {
namespace {

using testing::Contains;
using testing::Key;
using testing::Not;
using testing::Pair;

// Drives web commands from request to handler against the watched server of the base fixture. A
// test typically sets script to choose the server's answer, issues a request with Listener as its
// handler, steps the game so the command can make its round trip, and then reads heard. HeardOf
// takes a shorter path: it feeds a body straight to a command, with no server in between. Both
// paths share heard, which Listener resets, so a new listener is needed before each reply that is
// to be judged by itself.
class CommandsTest : public WatchedServerTest {
 protected:
  // Launch comes first because it restarts the game and installs the filter that records requests.
  // The lobby is opened afterwards, so whatever it sends is already watched.
  void SetUp() override {
    Launch();
    OpenLobby();
  }

  // Notes in `heard` what it was called with.
  template <class Response>
  NetReqCompleteHandler<Response> Listener() {
    // The reset happens when the handler is made, not when it is called. "nothing" therefore means
    // that the handler never ran, which is a different outcome from "null", a call without a
    // record.
    heard = "nothing";
    return {&owner, [this](const Response* res) { heard = res ? "a record" : "null"; }};
  }

  // What the handler of such a reply is called with.
  template <class Response>
  std::string HeardOf(std::string_view body) {
    // This command is never pushed to the network, so its name can be anything. UnPack reads the
    // body and Complete passes the outcome on, both before heard is returned, so no frame has to
    // run.
    const auto command = WebCommand<Response>::MakeForm("any", ReqPacketBase(), Listener<Response>());
    command->UnPack(body);
    command->Complete();
    return heard;
  }

  Entity owner;
  std::string heard;
};

TEST_F(CommandsTest, AReplyReachesItsHandlerUnlessItsBlockReportsAnError) {
  // The block's result decides, not the HTTP status: a 500 with "success" still yields a record.
  // The comparison is exact, so "Success" silences the handler. A body that parses but has members
  // of the wrong shape, or no readable object at all, calls the handler with null, while a dropped
  // reply does not call it.
  const std::pair<ServerReply, const char*> cases[] = {
      {{.body = R"({"m_USER_NOTICE":{"result":"success"}})"}, "a record"},
      {{.status = 500, .body = R"({"m_USER_NOTICE":{"result":"success"}})"}, "a record"},
      {{.body = R"({"m_USER_NOTICE":{"result":"Success"}})"}, "nothing"},
      {{.body = R"({"m_USER_NOTICE":{"result":"fail"},"crypt_fail":1})"}, "a record"},
      {{.body = R"({"crypt_fail":1})"}, "nothing"},
      {{.body = R"({"m_USER_NOTICE":{"result":"success","user_notice":7}})"}, "null"},
      {{.body = R"({"m_USER_NOTICE":{"result":"success","user_notice":[{"nid":1,"item_idx":1,"item_count":-50}]}})"},
       "null"},
      {{.body = "[]"}, "null"},
      {{.body = ""}, "null"},
      {ServerReply::Dropped(), "nothing"},
  };
  for (const auto& [reply, expected] : cases) {
    // Capturing reply by reference relies on each request being finished by the Step below, within
    // its own turn of the loop. The same holds for replacing script, which must not happen while a
    // request is under way.
    script = [&](const ServerRequest&) { return reply; };
    NetRequestUserCSReward::Request(Listener<ResPacketUserCSReward>());
    Game().Step();
    EXPECT_EQ(heard, expected) << reply.body;
  }
}

TEST_F(CommandsTest, AReplyMemberOfAnotherShapeGivesNull) {
  // A single member of the wrong type spoils the whole record. Null is accepted for mid but a
  // number is not, 1.5 does not pass for an integer, and 4294967296 is 2 to the 32nd, one more
  // than 32 bits can hold.
  const std::pair<const char*, const char*> saves[] = {
      {R"({"mid":"5","crypt_fail":0,"order":2})", "a record"},
      {R"({"mid":null})", "a record"},
      {R"({"mid":5})", "null"},
      {R"({"mid":"5","crypt_fail":"0"})", "null"},
      {R"({"mid":"5","order":1.5})", "null"},
      {R"({"mid":"5","network_result":4294967296})", "null"},
  };
  for (const auto& [body, expected] : saves) EXPECT_EQ(HeardOf<ResPacketSaveGameData>(body), expected) << body;
  EXPECT_EQ(HeardOf<ResPacketLevelStartLog>(R"({"m_PLAY":{"result":"success","game_key":"3"}})"), "null");
  EXPECT_EQ(HeardOf<ResPacketLevelStartLog>(R"({"m_PLAY":{"result":1,"game_key":3}})"), "null");
  // The check reaches into nested blocks as well. etc_1 has to be a string that holds JSON text,
  // so "{}" in quotes passes where the bare number 7 does not.
  EXPECT_EQ(HeardOf<ResPacketLoadUserData>(R"({"f_USER_DATA":{"gid":"4"}})"), "null");
  EXPECT_EQ(HeardOf<ResPacketLoadUserData>(R"({"f_USER_DATA":{"gid":4,"etc_1":7}})"), "null");
  EXPECT_EQ(HeardOf<ResPacketLoadUserData>(R"({"f_USER_DATA":{"gid":4,"etc_1":"{}"}})"), "a record");
}

TEST_F(CommandsTest, OneFailureAbandonsEveryCommandAndTellsTheEditor) {
  script = [](const ServerRequest& request) {
    // The levels come after the failure, which abandons them.
    if (request.Command() == "load_game") std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // An empty optional leaves the answer to the local server, so resume is the one command here
    // that fails by itself.
    return request.Command() == "resume" ? std::optional(ServerReply::Dropped()) : std::nullopt;
  };
  int abandoned = 0;
  const Owned<> onAbandoned{&owner, [&] { ++abandoned; }};
  NetRequestResume::Request();
  NetRequestLoadGameData::Request(Listener<ResPacketLoadGameData>(), onAbandoned);
  Wait(0.1);
  EXPECT_EQ(heard, "nothing");
  // Resume was given no callback, so this count comes from load_game, which is given up although
  // its own reply was never dropped.
  EXPECT_EQ(abandoned, 1);

  NetRequestLoadGameData::Request(Listener<ResPacketLoadGameData>(), onAbandoned);
  // The second load has been requested when the connection goes. The map request then fails and
  // takes the load with it, so two more callbacks bring the count from 1 to 3, and load_map never
  // arrives at the server.
  Platform::Current().reachability.SetStatus(NetStatus::Offline);
  NetRequestLoadMapData::Request({}, onAbandoned);
  Wait(0.1);
  EXPECT_EQ(heard, "nothing");
  EXPECT_EQ(abandoned, 3);
  EXPECT_TRUE(Requests("load_map").empty());
}

TEST_F(CommandsTest, ACompressedReplyIsInflated) {
  ReqPacketBase request;
  // The flag sits in the request but governs how the reply is read. With it set, a gzipped "{}"
  // becomes a record, while a plain "{}" cannot be inflated and ends as null.
  request.zip = 1;
  for (const auto& [body, expected] : {std::pair(Gzip("{}"), "a record"), std::pair(std::string("{}"), "null")}) {
    script = [&](const ServerRequest&) { return ServerReply{.body = body}; };
    NetworkManager::Instance()->PushWebCommand(
        WebCommand<ResPacketBase>::MakeForm("resume", request, Listener<ResPacketBase>()));
    Game().Step();
    EXPECT_EQ(heard, expected);
  }
}

TEST_F(CommandsTest, TheEditorsRequestsCarryTheirRecordsAndLeaveOutWhatIsUnset) {
  const MapData level(1);
  NetRequestSaveGameData::Request(ReqPacketSaveGameData(level), {});
  NetRequestSaveMapData::RequestClearAllMap(ReqPacketClearAllMapData(1), {});
  Game().Step();

  // The at(0) throws when no such request was recorded, so a command that was never sent fails the
  // test here instead of comparing empty fields.
  const Fields saved = Requests("save_game").at(0).fields;
  EXPECT_THAT(saved, testing::IsSupersetOf(Fields{
                         {"is_mobile", "m"}, {"ab_test", "a"}, {"move_count", std::to_string(level.moveCount)}}));
  // An unset member must be missing from the form altogether, not sent with an empty value.
  for (const char* unset : {"type", "signed_key", "arrival_time"}) EXPECT_THAT(saved, Not(Contains(Key(unset))));
  // Clearing the maps travels as save_map too, and is told apart by its del and mid fields.
  EXPECT_THAT(Requests("save_map").at(0).fields, testing::IsSupersetOf({Pair("mid", "999999"), Pair("del", "1")}));
}

TEST_F(CommandsTest, TheWebLoaderAsksEverySecondUntilItGetsTheCloudSave) {
  Player().Coin = 41;
  Player().PayTotalDollar = 4.99F;  // Not exact in binary.
  Player().BoosterCount[BoosterType::PreSimpleBomb] = 6;
  Player().SetBuyBoosterPack(BoosterPackType::Hammer);
  NetRequestSaveUserData::Request({});
  Game().Step();
  const auto saved = nlohmann::json::parse(Requests("canvas/save").at(0).body).at("user_data");
  EXPECT_EQ(saved.at("pay_total"), 499);
  EXPECT_EQ(saved.at("booster_8"), 6);

  // Wipes what was just saved, so that finding 41 coins and the hammer pack at the end shows that
  // they came back from the server.
  Player().Coin = 0;
  Player().dicSyncToServerEtc.clear();
  script = [](const ServerRequest&) { return ServerReply{.body = "{}"}; };
  GameDataLoadForFBManager::Instance()->LoadUserData();
  // An answer without f_USER_DATA keeps the loader asking: at 0, 1 and 2 seconds, which makes
  // three requests within 2.5.
  Wait(2.5);
  EXPECT_EQ(Requests("canvas/load").size(), 3);

  script = [&](const ServerRequest&) { return ServerReply::Json({{"f_USER_DATA", saved}}); };
  // The next request is due at 3 seconds, and this wait runs from 2.5 to 3.5, so it covers exactly
  // that one.
  Wait(1);
  EXPECT_EQ(Player().Coin, 41);
  EXPECT_THAT(Player().dicSyncToServerEtc, Contains(Pair("BuyBoosterV2Hammer", 1)));
}

}  // namespace

}  // namespace trellway
