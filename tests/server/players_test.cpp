/*
 * Drives the local server over HTTP through what it keeps for players: notices, payments, cloud
 * saves and play sessions. Each test sends forms or JSON through the fixture's client and checks
 * the replies. Several then look into server.db itself, either by searching its raw bytes or by
 * running SQL on it. They call server.reset() before that look, so the server object is gone by
 * then, and Restart() brings up a new one over the same data when more requests follow.
 */
#include "server/database.h"
#include "server/server_test.h"

namespace trellway {
namespace {

using testing::HasSubstr;
using testing::Not;

class ServerPlayers : public ServerTest {
 protected:
  // Both fields must be in the reply: operator[] on a const Json has no defined result for a
  // missing key, while at() throws.
  Json NoticesOf(const char* device) const {
    const Json block = Ask("get_user_notice", {{"device_id", device}}).at("m_USER_NOTICE");
    EXPECT_EQ(block["result"], "success");
    return block["user_notice"];
  }

  std::string DatabaseBytes() const { return ReadFile(options.dataDir / "server.db").value(); }
};

TEST_F(ServerPlayers, ANoticeIsGivenToEachOfItsPlayersUntilRead) {
  const int forAll = server->AddNotice({.message = "Sorry!", .itemIndex = 1, .itemCount = 30});
  server->AddNotice({.message = "For you", .itemIndex = 7, .itemCount = 1, .deviceId = "ann"});
  EXPECT_EQ(NoticesOf("ann").size(), 2u);
  // Ann marks the shared notice as read. The restart that follows means the mark has to come from
  // stored data, and Bob must still get that notice with is_read 0.
  Ask("read_user_notice", {{"device_id", "ann"}, {"nid", std::to_string(forAll)}});
  Restart();

  ASSERT_EQ(NoticesOf("ann").size(), 1u);
  EXPECT_EQ(NoticesOf("ann")[0]["message"], "For you");
  // Comparing the whole array also proves that Bob is not handed Ann's own notice.
  EXPECT_EQ(NoticesOf("bob"),
            Json::parse(R"([{"nid":1,"uid":0,"message":"Sorry!","item_idx":1,"item_count":30,"is_read":0}])"));
}

TEST_F(ServerPlayers, ABadPaymentIsRejectedWithStatus200) {
  // Ask expects status 200, so a rejection can only show in the body's error field, where 0 means
  // accepted.
  const auto verdict = [this](const char* product, const char* price, const std::string& receipt) {
    return Ask("payment", {{"order_id", product}, {"price", price}, {"receipt", receipt}}).at("m_PAYMENT").at("error");
  };
  EXPECT_EQ(verdict("coin_1", "299", "signed-receipt" + std::string(20'000, 'r')), 0);
  EXPECT_NE(verdict("coin_1", "299", ""), 0);
  EXPECT_NE(verdict("", "299", "r"), 0);
  EXPECT_NE(verdict("coin_1", "free", "r"), 0);
  // A receipt of 20,000 characters passes above, while this one of 1,048,576 is turned down.
  EXPECT_NE(verdict("coin_1", "299", std::string(1 << 20, 'r')), 0);
  server.reset();
  // Finding the order id shows that the payment was written; without that, the missing receipt
  // text would prove nothing.
  EXPECT_THAT(DatabaseBytes(), testing::AllOf(HasSubstr("coin_1"), Not(HasSubstr("signed-receipt"))));
}

TEST_F(ServerPlayers, ACloudSaveComesBackOnlyForItsToken) {
  const auto save = [this](const std::string& body) {
    return Client().Post("/wex_bury/canvas/save", body, "application/json")->status;
  };
  const auto load = [this](const char* token) {
    return Ask("canvas/load", {{"access_token", token}}).at("f_USER_DATA");
  };
  EXPECT_EQ(save(R"({"access_token":"anns-token","user_data":{"gid":9,"coin":40}})"), 200);
  // Well-formed JSON, nested 100,000 arrays deep: the depth is what sets this body apart from the
  // save accepted above.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  EXPECT_EQ(save(R"({"access_token":"anns-token","user_data":{"gid":)" + deep + "}}"), 400);
  EXPECT_EQ(save(R"({"access_token":"anns-token","user_da)"), 400);
  EXPECT_EQ(save(R"({"access_token":"","user_data":{}})"), 403);

  // The three refused saves, one of them under this same token, must leave the first save as it
  // was.
  EXPECT_EQ(load("anns-token"), Json::parse(R"({"gid":9,"coin":40})"));
  // An unknown token is answered with a gid of 0 and not with an error.
  EXPECT_EQ(load("bobs-token")["gid"], 0);
  server.reset();
  EXPECT_THAT(DatabaseBytes(), Not(HasSubstr("anns-token")));
}

TEST_F(ServerPlayers, TheRemainingCommandsAnswerInTheirOwnShapes) {
  const Form play = {{"gid", "1"}, {"used_move", "4"}};
  const Json first = Ask("game_start", play).at("m_PLAY");
  EXPECT_EQ(first["result"], "success");
  EXPECT_NE(Ask("game_start", play)["m_PLAY"]["game_key"], first["game_key"]);
  Ask("game_end", play);
  // The order goes out as the text "5" and comes back as a number.
  EXPECT_EQ(Ask("resume", {{"order", "5"}})["order"], 5);
  EXPECT_EQ(Ask("m_json_lang.php", {{"lang", "EN"}})["m_SPEC_LANG"]["result"], "success");
}

TEST_F(ServerPlayers, AReceiptCheckedAgainIsOnePayment) {
  // Counts the rows while no server is running, then starts one again, so a caller can go straight
  // on with requests.
  const auto payments = [this] {
    server.reset();
    Database database(options.dataDir / "server.db");
    const int count = database.Run("SELECT count(*) FROM payments").at(0).Number(0);
    Restart();
    return count;
  };
  const Form check = {{"device_id", "ann"}, {"order_id", "coin_1"}, {"price", "299"}, {"receipt", "receipt-1"}};
  EXPECT_EQ(Ask("payment", check)["m_PAYMENT"]["error"], 0);
  Restart();  // As when the game checks an unfinished purchase again at its next start.
  EXPECT_EQ(Ask("payment", check)["m_PAYMENT"]["error"], 0);
  EXPECT_EQ(payments(), 1);

  // A file that holds the same receipt twice from before keeps one of them.
  server.reset();
  {
    // The inner block closes this connection before the server opens the file again.
    Database database(options.dataDir / "server.db");
    // With the index dropped, the insert doubles the table from one row to two. The next start has
    // to bring it back to one.
    database.RunScript("DROP INDEX payments_by_receipt; INSERT INTO payments SELECT * FROM payments");
  }
  Restart();
  EXPECT_EQ(payments(), 1);
  // Same device, order and price, but another receipt: this counts as a second payment, so the
  // receipt is what tells payments apart.
  Ask("payment", {{"device_id", "ann"}, {"order_id", "coin_1"}, {"price", "299"}, {"receipt", "receipt-2"}});
  EXPECT_EQ(payments(), 2);
}

TEST_F(ServerPlayers, AFieldLongerThanTheGameSendsIsRefusedAndNeverStored) {
  const std::string deviceId = "0123456789abcdef0123456789abcdef";
  // Twenty ids of 250,000 characters make 5,000,000 bytes. Storing even one would break the limit
  // of 100,000 bytes checked at the end.
  for (int count = 0; count < 20; ++count) {
    const auto reply = Post("game_start", {{"device_id", std::string(250'000, 'd')}, {"gid", "1"}});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 413);
  }
  const Json refused = Ask(
      "payment", {{"device_id", deviceId}, {"order_id", std::string(300, 'p')}, {"price", "299"}, {"receipt", "r"}});
  // A payment carries its refusal in the body under status 200, whereas the save below is refused
  // by the HTTP status itself.
  EXPECT_EQ(refused["m_PAYMENT"]["error"], 413);
  const auto save = Client().Post(
      "/wex_bury/canvas/save", Json{{"access_token", "t"}, {"user_data", {{"etc_1", std::string(20'000, 'e')}}}}.dump(),
      "application/json");
  EXPECT_EQ(save->status, 413);
  // What the game sends is taken.
  EXPECT_EQ(Ask("game_start", {{"device_id", deviceId}, {"gid", "1"}})["m_PLAY"]["result"], "success");
  server.reset();
  EXPECT_LT(DatabaseBytes().size(), 100'000u);
}

}  // namespace
}  // namespace trellway
