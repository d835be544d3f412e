// The base of the server tests: a small seed, a server over it, and a client that speaks real HTTP.
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "server/local_server.h"

namespace trellway {

// Googletest builds a new fixture for each test, so every test has its own folder, seed and
// server.
class ServerTest : public testing::Test {
 protected:
  using Json = nlohmann::json;
  using Form = httplib::Params;

  // The seed has traps built in: coin rows out of lid order, an empty table, and no level 2
  // between 1 and 3.
  ServerTest() {
    Ship("tables/coin.json", R"([{"lid":2,"coin":50,"price":4.99},{"lid":1,"coin":10,"price":0.99}])");
    Ship("tables/option.json", R"([{"option_id":"MAX_LEVEL","option_value":"2"}])");
    Ship("tables/event_reward.json", "[]");
    Ship("tables/item.json", R"([{"iid":1}])");
    Ship("levels/001.json", R"({"game":[{"gid":1,"arrival_time":7}],"map":[{"gid":1,"mid":1,"board_data":"N1"}]})");
    Ship("levels/003.json", R"({"game":[{"gid":3}],"map":[{"gid":3,"mid":1,"board_data":"N3"}]})");
    Restart();
  }

  void Ship(const std::string& file, std::string_view text) {
    ReplaceFile(options.seedDir / file, text, Durability::Cached);
  }

  // The data folder stays, so stored state carries over. Changed options or newly shipped files
  // are put before the new server by calling this.
  void Restart() {
    server.reset();
    server.emplace(options);
    server->Start();
  }

  httplib::Client Client() const { return httplib::Client(server->Origin()); }

  httplib::Result Post(const std::string& command, const Form& form = {}) const {
    return Client().Post("/wex_bury/" + command, form);
  }

  // A missing reply throws, but a status other than 200 only marks the test as failed and parsing
  // goes on.
  Json Ask(const std::string& command, const Form& form = {}) const {
    const httplib::Result reply = Post(command, form);
    if (!reply) throw std::runtime_error("No reply to " + command);
    EXPECT_EQ(reply->status, 200) << reply->body;
    return Json::parse(reply->body);
  }

  std::map<std::string, int> Versions() const {
    std::map<std::string, int> versions;
    const Json reply = Ask("game_data", {{"patch", "1"}, {"data_info", ""}});
    for (const Json& row : reply.at("m_DATA_VERSION")) versions[row.at("table_name")] = row.at("table_version");
    return versions;
  }

  // Declaration order matters: options takes its paths from folder, and server is destroyed before
  // the folder it works in.
  TemporaryFolder folder;
  LocalServerOptions options{.dataDir = folder.Path() / "data", .seedDir = folder.Path() / "seed", .allowEdit = true};
  std::optional<LocalServer> server;
};

}  // namespace trellway
