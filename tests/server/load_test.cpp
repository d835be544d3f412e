// The server under load: real commands from several clients while dozens of silent and slow connections are open.
#include <atomic>
#include <deque>
#include <functional>
#include <future>
#include <iostream>
#include <thread>

#include <sys/resource.h>

#include "server/raw_connection.h"
#include "server/server_test.h"

namespace trellway {
namespace {

using std::chrono::milliseconds;

constexpr int kSilentClients = 48;
constexpr int kSlowClients = 48;
constexpr int kPlayers = 4;
constexpr int kCommandsEach = 40;
constexpr auto kDripInterval = milliseconds(40);
constexpr int kPatience = 3;  // Seconds for an answer.

constexpr std::size_t kIdleSockets = 1000;
constexpr std::size_t kStalledClients = 48;
constexpr auto kAttackInterval = milliseconds(50);

class ServerUnderLoad : public ServerTest {
 protected:
  int Port() const { return std::stoi(server->Origin().substr(server->Origin().rfind(':') + 1)); }

  // The status line of the answer to one hostile request.
  std::string StatusOf(const std::string& request) const {
    const RawConnection connection(Port(), std::chrono::seconds(3));
    connection.Send(request);
    const std::string answer = connection.ReadToEnd();
    return answer.substr(0, answer.find("\r\n"));
  }

  // As many of the idle sockets as this process may open beside the server's own, raising its limit where it can.
  static std::size_t IdleSocketsAllowed() {
    constexpr rlim_t kBesides = 512;
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::max(limit.rlim_cur, std::min<rlim_t>(limit.rlim_max, kIdleSockets + kBesides));
    setrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_cur > kBesides ? std::min<std::size_t>(kIdleSockets, limit.rlim_cur - kBesides) : 0;
  }

  // The slowest answer to what `send` asks on behalf of each player at once, each on a connection of its own that it
  // may keep; milliseconds::max() when one went unanswered.
  milliseconds SlowestAnswer(
      const std::function<httplib::Result(httplib::Client& kept, int player, int command)>& send) const {
    const auto play = [this, &send](int player) {
      milliseconds slowest{0};
      httplib::Client kept = Client();
      kept.set_read_timeout(kPatience);
      for (int command = 0; command < kCommandsEach; ++command) {
        const auto asked = std::chrono::steady_clock::now();
        const auto reply = send(kept, player, command);
        if (!reply || reply->status != 200) return milliseconds::max();
        slowest = std::max(slowest, std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - asked));
      }
      return slowest;
    };
    std::vector<std::future<milliseconds>> players;
    for (int player = 0; player < kPlayers; ++player) players.push_back(std::async(std::launch::async, play, player));
    milliseconds slowest{0};
    for (auto& player : players) slowest = std::max(slowest, player.get());
    return slowest;
  }
};

TEST_F(ServerUnderLoad, AnswersEveryCommandWhileDozensOfSilentAndSlowClientsHoldConnections) {
  const int port = std::stoi(server->Origin().substr(server->Origin().rfind(':') + 1));
  std::vector<std::unique_ptr<RawConnection>> silent;
  for (int count = 0; count < kSilentClients; ++count) silent.push_back(std::make_unique<RawConnection>(port));

  // Each slow client sends its request a byte at a time, and never gets to its end.
  std::atomic<bool> loading = true;
  std::thread slow([&] {
    std::vector<std::unique_ptr<RawConnection>> clients;
    for (int count = 0; count < kSlowClients; ++count) clients.push_back(std::make_unique<RawConnection>(port));
    const std::string request = "POST /wex_bury/resume HTTP/1.1\r\nHost: here\r\nX-Padding: " + std::string(4096, 'a');
    for (std::size_t at = 0; loading && at < request.size(); ++at) {
      for (const auto& client : clients) client->Send(request.substr(at, 1));
      std::this_thread::sleep_for(kDripInterval);
    }
  });
  std::this_thread::sleep_for(kDripInterval * 2);

  // Half of them on a kept connection, half on a new one each.
  const milliseconds slowest = SlowestAnswer([this](httplib::Client& kept, int player, int command) {
    httplib::Client fresh = Client();
    httplib::Client& sender = command % 2 == 0 ? kept : fresh;
    return command % 4 < 2 ? sender.Post("/wex_bury/resume", Form{{"order", std::to_string(player)}})
                           : sender.Post("/wex_bury/game_data", Form{{"patch", "1"}, {"data_info", ""}});
  });
  loading = false;
  slow.join();

  ASSERT_NE(slowest, milliseconds::max()) << "a command went unanswered";
  std::cout << fmt::format("{} commands beside {} silent and {} slow connections; the slowest answer took {} ms\n",
                           kPlayers * kCommandsEach, kSilentClients, kSlowClients, slowest.count());
  RecordProperty("slowest_answer_ms", static_cast<int>(slowest.count()));
}

// Beside a thousand idle sockets, heads that promise bodies and send none, pages of another site that post into the
// editor or reach the server under a name of their own, and a client that fills the database with long fields: every
// command of the game is answered, and none of the attacks changes anything.
TEST_F(ServerUnderLoad, AnswersEveryCommandWhileHostileClientsStallForgeAndFlood) {
  const int port = Port();
  const std::size_t idleCount = IdleSocketsAllowed();
  std::vector<std::unique_ptr<RawConnection>> idle;
  for (std::size_t count = 0; count < idleCount; ++count) idle.push_back(std::make_unique<RawConnection>(port));

  const std::string head =
      "POST /wex_bury/{} HTTP/1.1\r\nHost: {}\r\n{}Content-Type: application/x-www-form-urlencoded\r\n";
  const auto request = [&head](std::string_view command, std::string_view host, std::string_view extra) {
    return fmt::format(fmt::runtime(head), command, host, extra);
  };
  const std::string stalls[] = {
      request("resume", "localhost", "Content-Length: 300000\r\n") + "\r\n",
      request("resume", "localhost", "Transfer-Encoding: chunked\r\n") + "\r\n10\r\nord",
      request("resume", "localhost", "Expect: 100-continue\r\nContent-Length: 7\r\n") + "\r\n",
  };
  const std::string filler = fmt::format("device_id={}&gid=1", std::string(250'000, 'd'));
  const struct {
    std::string request;
    std::string_view status;
  } forgeries[] = {
      {request("save_map", "localhost", "Origin: http://evil.example\r\nConnection: close\r\n") +
           "Content-Length: 22\r\n\r\ngid=1&mid=999999&del=1",
       "HTTP/1.1 403 Forbidden"},
      {request("resume", "rebind.evil.example", "Connection: close\r\n") + "Content-Length: 0\r\n\r\n",
       "HTTP/1.1 403 Forbidden"},
      {request("game_start", "localhost", "Connection: close\r\n") +
           fmt::format("Content-Length: {}\r\n\r\n{}", filler.size(), filler),
       "HTTP/1.1 413 Payload Too Large"},
  };
  std::atomic<bool> loading = true;
  std::atomic<int> breaches = 0;
  std::thread hostile([&] {
    std::deque<std::unique_ptr<RawConnection>> stalled;
    while (loading) {
      for (const std::string& stall : stalls) {
        stalled.push_back(std::make_unique<RawConnection>(port));
        stalled.back()->Send(stall);
        if (stalled.size() > kStalledClients) stalled.pop_front();
      }
      for (const auto& [forged, status] : forgeries) {
        if (StatusOf(forged) != status) ++breaches;
      }
      std::this_thread::sleep_for(kAttackInterval);
    }
  });
  std::this_thread::sleep_for(kAttackInterval * 2);

  const milliseconds slowest = SlowestAnswer([this](httplib::Client& kept, int player, int command) {
    httplib::Client fresh = Client();
    fresh.set_read_timeout(kPatience);
    const Form start = {{"device_id", fmt::format("player-{}", player)}, {"gid", "1"}};
    return (command % 2 == 0 ? kept : fresh).Post("/wex_bury/game_start", start);
  });
  loading = false;
  hostile.join();

  ASSERT_NE(slowest, milliseconds::max()) << "a command went unanswered";
  EXPECT_EQ(breaches, 0);
  EXPECT_EQ(server->Table("map").size(), 2u);
  server.reset();
  EXPECT_LT(ReadFile(options.dataDir / "server.db").value().size(), 1'000'000u);
  std::cout << fmt::format(
      "{} commands beside {} idle sockets, {} stalled bodies and a stream of forged and oversized requests; the "
      "slowest "
      "answer took {} ms\n",
      kPlayers * kCommandsEach, idleCount, kStalledClients, slowest.count());
  RecordProperty("slowest_answer_under_attack_ms", static_cast<int>(slowest.count()));
}

}  // namespace
}  // namespace trellway
