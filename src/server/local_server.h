// The local game server: real HTTP on a loopback port, over a database in the data folder.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "server/server_message.h"
#include "server/user_notice.h"

namespace trellway {

struct LocalServerOptions {
  std::filesystem::path dataDir;  // Holds "server.db"; made when missing.
  std::filesystem::path seedDir;  // Holds the shipped "tables/<name>.json" and "levels/*.json": <assets>/seed.
  int port = 0;                   // 0 takes a free one.
  bool allowEdit = false;         // Accepts the commands that save levels.
  int ageGate = 0;  // The family-policy answer: 0 never asks the age, 1 asks, 3 asks from the second launch on.
};

// Every member may be called while requests are being served.
class LocalServer {
 public:
  // Sees each request before the server does, on a server thread. It may wait, and a reply that it returns is sent
  // in place of the server's own.
  using RequestFilter = std::function<std::optional<ServerReply>(const ServerRequest&)>;

  // Opens the database and brings it up to date with the shipped tables. Throws std::runtime_error with one clear
  // line when it cannot.
  explicit LocalServer(LocalServerOptions options);
  ~LocalServer();

  // Takes connections from the moment it returns. Throws std::runtime_error when the port is taken.
  void Start();
  void Stop();

  // Such as "http://127.0.0.1:41234", once started.
  std::string Origin() const;
  // The game server's base address: the origin followed by "/wex_bury/".
  std::string Url() const;

  void SetRequestFilter(RequestFilter filter);

  // Leaves a gift for a player's next visit to the lobby, and returns its notice id.
  int AddNotice(const UserNotice& notice);

  // The rows of "coin", "option", "event", "event_reward", "game" or "map", as on the wire.
  nlohmann::json Table(const std::string& name) const;
  // Replaces them as an edit would, and so raises the table's version.
  void ReplaceTable(const std::string& name, const nlohmann::json& rows);

  // Writes every table as readable JSON, laid out like the seed folder.
  void Export(const std::filesystem::path& folder) const;

 private:
  struct State;

  std::unique_ptr<State> state;
};

}  // namespace trellway
