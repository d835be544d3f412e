// The server under load: real commands from several clients while dozens of silent and slow connections are open.
#include <atomic>
#include <future>
#include <iostream>
#include <thread>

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

class ServerUnderLoad : public ServerTest {};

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

  const auto play = [this](int player) {
    milliseconds slowest{0};
    httplib::Client client = Client();
    client.set_read_timeout(3);
    for (int command = 0; command < kCommandsEach; ++command) {
      const auto asked = std::chrono::steady_clock::now();
      // Half of them on a kept connection, half on a new one each.
      httplib::Client fresh = Client();
      httplib::Client& sender = command % 2 == 0 ? client : fresh;
      const auto reply = command % 4 < 2 ? sender.Post("/wex_bury/resume", Form{{"order", std::to_string(player)}})
                                         : sender.Post("/wex_bury/game_data", Form{{"patch", "1"}, {"data_info", ""}});
      if (!reply || reply->status != 200) return milliseconds::max();
      slowest = std::max(slowest, std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - asked));
    }
    return slowest;
  };
  std::vector<std::future<milliseconds>> players;
  for (int player = 0; player < kPlayers; ++player) players.push_back(std::async(std::launch::async, play, player));
  milliseconds slowest{0};
  for (auto& player : players) slowest = std::max(slowest, player.get());
  loading = false;
  slow.join();

  ASSERT_NE(slowest, milliseconds::max()) << "a command went unanswered";
  std::cout << fmt::format("{} commands beside {} silent and {} slow connections; the slowest answer took {} ms\n",
                           kPlayers * kCommandsEach, kSilentClients, kSlowClients, slowest.count());
  RecordProperty("slowest_answer_ms", static_cast<int>(slowest.count()));
}

}  // namespace
}  // namespace trellway
