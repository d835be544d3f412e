// Fixtures for the save and the tables: the game with a chosen date and save, and the game with a watched server.
#pragma once

#include <mutex>

#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "data/player_data_manager.h"
#include "data/server_data_table.h"
#include "server/local_server.h"
#include "support/game_test.h"

namespace trellway {

class DataTest : public GameTest {
 protected:
  DataTest() { options.now = At("2026-06-15T12:00"); }

  static DateTime At(std::string_view iso) { return ParseIso8601(iso).value(); }
  static PlayerDataManager& Player() { return *PlayerDataManager::Instance(); }
  static ServerDataTable& Tables() { return *ServerDataTable::Instance(); }

  // Runs the first frame, in which the save and the cached tables are read.
  void Start() { Game().Step(); }
  void StartAgain() { Restart().Step(); }
  void SkipTo(std::string_view iso) { Game().App().SkipTime(At(iso) - Clock::UtcNow()); }
};

class WatchedServerTest : public DataTest {
 protected:
  using Fields = std::map<std::string, std::string>;

  // Starts the game, or starts it again, and watches its server; no frame has run yet.
  void Launch() {
    UseLocalServer();
    Restart();
    requests.clear();
    Server().SetRequestFilter([this](const ServerRequest& request) -> std::optional<ServerReply> {
      const std::lock_guard lock(mutex);
      requests.push_back(request);
      return script ? script(request) : std::nullopt;
    });
  }

  LocalServer& Server() { return *Game().App().Server(); }

  std::vector<ServerRequest> Requests(std::string_view command) {
    const std::lock_guard lock(mutex);
    std::vector<ServerRequest> found = requests;
    std::erase_if(found, [command](const ServerRequest& each) { return each.Command() != command; });
    return found;
  }

  // Answers in the server's place when it gives a reply. Set it only while no request is under way.
  LocalServer::RequestFilter script;

 private:
  std::mutex mutex;
  std::vector<ServerRequest> requests;
};

}  // namespace trellway
