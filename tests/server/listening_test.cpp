#include <future>

#include "server/server_test.h"

namespace trellway {
namespace {

class ServerListening : public ServerTest {
 protected:
  int Port() const { return std::stoi(server->Origin().substr(server->Origin().rfind(':') + 1)); }
};

TEST_F(ServerListening, IsOnOneLoopbackAddressAndSharesItsPortWithNobody) {
  EXPECT_FALSE(httplib::Client("127.0.0.2", Port()).Post("/wex_bury/resume"));
  options.port = Port();
  EXPECT_THROW(LocalServer(options).Start(), std::runtime_error);
  Ask("resume");
  Restart();
  EXPECT_EQ(server->Url(), fmt::format("http://127.0.0.1:{}/wex_bury/", options.port));
}

TEST_F(ServerListening, StoppingHangsUpOnARequestThatNeverEnds) {
  std::promise<void> sending;
  std::promise<void> stopped;
  auto stalled = std::async(std::launch::async, [&, client = Client()]() mutable {
    const auto sendHalf = [&](std::size_t, std::size_t, httplib::DataSink& sink) {
      sink.write("gid=1&mid=999999&del=1", 22);
      sending.set_value();
      stopped.get_future().wait();
      return false;
    };
    client.Post("/wex_bury/save_map", 100, sendHalf, "application/x-www-form-urlencoded");
  });
  sending.get_future().wait();
  Ask("resume");  // Connections are taken in order, so the stalled one is being served by now.
  server->Stop();
  stopped.set_value();
  EXPECT_EQ(server->Table("map").size(), 2u) << "half a request is no request";
}

TEST_F(ServerListening, AFilterCanDelayDropOrAnswerARequest) {
  std::promise<void> release;
  server->SetRequestFilter(
      [released = release.get_future().share()](const ServerRequest& request) -> std::optional<ServerReply> {
        if (request.Command() == "resume") released.wait();
        if (request.Command() == "save_map") return ServerReply::Dropped();
        if (request.Command() == "payment") return ServerReply::Json({{"seen", request.Text("order_id")}});
        return std::nullopt;
      });
  auto delayed = std::async(std::launch::async, [this] { return Ask("resume"); });
  EXPECT_FALSE(Post("save_map", {{"gid", "1"}, {"mid", "0"}, {"board_data", "R"}}));
  EXPECT_EQ(Ask("payment", {{"order_id", "a b&c=d+e"}})["seen"], "a b&c=d+e");
  EXPECT_EQ(Versions()["map"], 1);
  release.set_value();
  EXPECT_EQ(delayed.get()["crypt_fail"], 0);
}

TEST_F(ServerListening, SavesFromManyClientsAreAllKept) {
  std::vector<std::future<Json>> saves;
  for (int count = 0; count < 12; ++count) {
    saves.push_back(std::async(std::launch::async,
                               [this] { return Ask("save_map", {{"gid", "1"}, {"mid", "0"}, {"board_data", "R"}}); }));
  }
  std::set<Json> numbers;
  for (auto& save : saves) numbers.insert(save.get()["mid"]);
  EXPECT_EQ(numbers.size(), 12u);
  EXPECT_EQ(server->Table("map").size(), 14u);
}

}  // namespace
}  // namespace trellway
