#include <future>

#include <fcntl.h>
#include <sys/resource.h>

#include "server/raw_connection.h"
#include "server/server_test.h"

namespace trellway {
namespace {

class ServerListening : public ServerTest {
 protected:
  int Port() const { return std::stoi(server->Origin().substr(server->Origin().rfind(':') + 1)); }

  // The status line of the server's answer to these bytes, sent all at once.
  std::string StatusOf(const std::string& request) const {
    const RawConnection connection(Port());
    connection.Send(request);
    const std::string answer = connection.ReadToEnd();
    return answer.substr(0, answer.find("\r\n"));
  }
};

std::string Resume(const std::string& headers, std::string_view body = "") {
  return fmt::format("POST /wex_bury/resume HTTP/1.1\r\nHost: localhost\r\n{}\r\n{}", headers, body);
}

TEST_F(ServerListening, RefusesAHeadThatItCannotTrust) {
  const auto headers = [](int count) {
    std::string lines;
    for (int header = 0; header < count; ++header) lines += fmt::format("X-{}: 1\r\n", header);
    return lines;
  };
  const struct {
    std::string request;
    std::string status;
  } cases[] = {
      {Resume("Content-Length: 0x10\r\n", "0123456789abcdef"), "HTTP/1.1 400 Bad Request"},
      {Resume("Content-Length: +4\r\n", "zip="), "HTTP/1.1 400 Bad Request"},
      {Resume("Content-Length: -1\r\n"), "HTTP/1.1 400 Bad Request"},
      {Resume("Content-Length: 4, 4\r\n", "zip="), "HTTP/1.1 400 Bad Request"},
      {Resume("Content-Length: 4\r\nContent-Length: 5\r\n", "zip=0"), "HTTP/1.1 400 Bad Request"},
      {Resume("Content-Length:\r\n"), "HTTP/1.1 400 Bad Request"},
      {Resume(headers(100)), "HTTP/1.1 431 Request Header Fields Too Large"},
      {Resume("X-Long: " + std::string(40'000, 'a') + "\r\n"), "HTTP/1.1 431 Request Header Fields Too Large"},
      {Resume("Content-Length:  4 \r\nConnection: close\r\n", "zip="), "HTTP/1.1 200 OK"},
      {Resume(headers(98) + "Connection: close\r\n"), "HTTP/1.1 200 OK"},
  };
  for (const auto& [request, status] : cases) EXPECT_EQ(StatusOf(request), status) << request.substr(0, 80);
  EXPECT_EQ(Ask("resume")["crypt_fail"], 0);
}

TEST_F(ServerListening, AnswersEveryWholeRequestOfAConnectionThatHalfCloses) {
  const RawConnection connection(Port());
  const std::string request =
      Resume("Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 7\r\n", "order=4");
  connection.Send(request + request);
  connection.EndSending();
  const std::string answers = connection.ReadToEnd();
  EXPECT_THAT(answers, testing::StartsWith("HTTP/1.1 200 OK"));
  EXPECT_THAT(answers, testing::ContainsRegex("HTTP/1.1 200 OK.*\"order\":4.*HTTP/1.1 200 OK.*\"order\":4"));
}

TEST_F(ServerListening, KeepsAnsweringWhileSilentAndStalledClientsHoldConnections) {
  std::vector<std::unique_ptr<RawConnection>> holders;
  for (int count = 0; count < 24; ++count) {
    holders.push_back(std::make_unique<RawConnection>(Port()));
    if (count % 2 == 1) holders.back()->Send("POST /wex_bury/resume HTTP/1.1\r\nHost: he");
  }
  httplib::Client client = Client();
  client.set_read_timeout(2);
  for (const char* command : {"resume", "game_data", "resume"}) {
    const auto reply = client.Post(fmt::format("/wex_bury/{}", command), Form{{"patch", "1"}, {"data_info", ""}});
    ASSERT_TRUE(reply) << command;
    EXPECT_EQ(reply->status, 200);
  }
  // Each is hung up on within a few seconds.
  for (const auto& holder : holders) EXPECT_TRUE(holder->HungUp());
}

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

TEST_F(ServerListening, ReadsABodyOfEveryFormAndRefusesOneItCannotTakeAtOnce) {
  const std::string form = "Content-Type: application/x-www-form-urlencoded\r\nConnection: close\r\n";
  const std::string chunked = form + "Transfer-Encoding: chunked\r\n";
  const struct {
    std::string request;
    std::string answer;  // What the answer starts with; the whole status line or more.
  } cases[] = {
      {Resume(chunked, "3\r\nord\r\n4;note=1\r\ner=4\r\n0\r\nX-Checksum: 1\r\n\r\n"), "HTTP/1.1 200 OK"},
      {Resume(chunked, "7\r\norder=4\r\n0\r\n\r\n"), "HTTP/1.1 200 OK"},
      // Refused before any of the body has arrived.
      {Resume(form + "Content-Length: 300000\r\n"), "HTTP/1.1 413 Payload Too Large"},
      {Resume(chunked, "40001\r\n"), "HTTP/1.1 413 Payload Too Large"},
      {Resume(chunked + "Content-Length: 7\r\n", "order=4"), "HTTP/1.1 400 Bad Request"},
      {Resume(chunked, "zz\r\n"), "HTTP/1.1 400 Bad Request"},
      {Resume(chunked, "7\r\norder=4XY0\r\n\r\n"), "HTTP/1.1 400 Bad Request"},
      {Resume(form + "Transfer-Encoding: gzip\r\n"), "HTTP/1.1 501 Not Implemented"},
      {Resume(form + "Expect: a-bribe\r\nContent-Length: 7\r\n"), "HTTP/1.1 417 Expectation Failed"},
  };
  for (const auto& [request, answer] : cases) {
    const RawConnection connection(Port(), std::chrono::seconds(2));
    connection.Send(request);
    EXPECT_THAT(connection.ReadToEnd(), testing::StartsWith(answer)) << request.substr(0, 120);
  }

  // A client that waits for a go-ahead before its body gets one, and then its answer.
  const RawConnection waiting(Port(), std::chrono::seconds(2));
  waiting.Send(Resume(form + "Expect: 100-continue\r\nContent-Length: 7\r\n"));
  EXPECT_EQ(waiting.ReadSome(), "HTTP/1.1 100 Continue\r\n\r\n");
  waiting.Send("order=4");
  EXPECT_THAT(waiting.ReadToEnd(), testing::ContainsRegex("^HTTP/1.1 200 OK.*\"order\":4"));
}

// Out of descriptors, the server can take no connection: it must neither spin on the one that waits nor lose it.
TEST_F(ServerListening, WaitsOutALackOfDescriptorsAndThenAnswers) {
  const auto processorTime = [] {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return std::chrono::seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           std::chrono::microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
  };
  // Once before, so that nothing on the way of a request needs a descriptor for the first time, as the sanitizers'
  // first look at a class does.
  Ask("resume");
  const int port = Port();
  rlimit usual{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &usual), 0);
  const int lowestFree = open("/dev/null", O_RDONLY | O_CLOEXEC);
  close(lowestFree);
  rlimit tight = usual;
  tight.rlim_cur = static_cast<rlim_t>(lowestFree) + 1;  // Only the client's own socket can still be made.
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
  std::optional<RawConnection> connection;
  try {
    connection.emplace(port, std::chrono::seconds(3));
  } catch (...) {
    setrlimit(RLIMIT_NOFILE, &usual);
    throw;
  }
  connection->Send(Resume("Connection: close\r\n"));
  const auto startedAt = std::chrono::steady_clock::now();
  const auto startTime = processorTime();
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  const auto used = processorTime() - startTime;
  const auto passed = std::chrono::steady_clock::now() - startedAt;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &usual), 0);
  EXPECT_LT(used, passed / 4) << "the server spins while it cannot take the connection";
  EXPECT_THAT(connection->ReadToEnd(), testing::StartsWith("HTTP/1.1 200 OK"));
}

TEST_F(ServerListening, RefusesWhatAPageOfAnotherSiteSendsThroughTheBrowser) {
  const std::string own = fmt::format("http://127.0.0.1:{}", Port());
  const struct {
    std::string headers;
    std::string status;
  } cases[] = {
      // A name of the page's own that points at this machine for the moment.
      {"Host: rebind.evil.example\r\n", "403 Forbidden"},
      {"Host: 127.0.0.1.evil.example\r\n", "403 Forbidden"},
      {"Host: 192.168.1.20:8080\r\n", "403 Forbidden"},
      {"Host: here\r\n", "403 Forbidden"},
      {"Host: localhost\r\nHost: localhost\r\n", "400 Bad Request"},
      {"Host: localhost:port\r\n", "400 Bad Request"},
      {"Host: LocalHost:1\r\n", "200 OK"},
      {"Host: editor.localhost\r\n", "200 OK"},
      {"Host: 127.4.5.6:80\r\n", "200 OK"},
      {"Host: [::1]:99\r\n", "200 OK"},
      {"", "200 OK"},
      // A change asked for by a page that this server did not give.
      {"Host: 127.0.0.1\r\nOrigin: http://evil.example\r\n", "403 Forbidden"},
      {"Host: 127.0.0.1\r\nOrigin: null\r\n", "403 Forbidden"},
      {"Host: 127.0.0.1\r\nOrigin: http://127.0.0.1:1\r\n", "403 Forbidden"},
      {"Host: 127.0.0.1\r\nOrigin: h" + own.substr(1, 3) + "s" + own.substr(4) + "\r\n", "403 Forbidden"},
      {"Host: 127.0.0.1\r\nOrigin: " + own + "\r\n", "200 OK"},
      {fmt::format("Host: localhost\r\nOrigin: http://localhost:{}\r\n", Port()), "200 OK"},
  };
  for (const auto& [headers, status] : cases) {
    EXPECT_EQ(StatusOf(fmt::format("POST /wex_bury/resume HTTP/1.1\r\n{}Connection: close\r\n\r\n", headers)),
              "HTTP/1.1 " + status)
        << headers;
  }
  // What changes nothing may be read from anywhere, such as a promoted title's page.
  EXPECT_EQ(StatusOf("GET /xpm/title?code=FZWK HTTP/1.1\r\nHost: localhost\r\nOrigin: http://evil.example\r\n"
                     "Connection: close\r\n\r\n"),
            "HTTP/1.1 200 OK");

  // A form that another site posts into the editor deletes no board.
  EXPECT_EQ(StatusOf("POST /wex_bury/save_map HTTP/1.1\r\nHost: 127.0.0.1\r\nOrigin: http://evil.example\r\n"
                     "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 22\r\n"
                     "Connection: close\r\n\r\ngid=1&mid=999999&del=1"),
            "HTTP/1.1 403 Forbidden");
  EXPECT_EQ(server->Table("map").size(), 2u);
}

TEST_F(ServerListening, TakesConnectionsAgainOnceAllThatItHeldAreAnswered) {
  constexpr int kHeld = 128;  // As many as it keeps open at once.
  std::promise<void> release;
  server->SetRequestFilter(
      [released = release.get_future().share()](const ServerRequest& request) -> std::optional<ServerReply> {
        if (request.Command() == "resume") released.wait();
        return std::nullopt;
      });
  std::vector<std::unique_ptr<RawConnection>> held;
  for (int count = 0; count < kHeld; ++count) {
    held.push_back(std::make_unique<RawConnection>(Port()));
    held.back()->Send(Resume("Connection: close\r\n"));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // For each request to be read.
  release.set_value();
  for (const auto& connection : held) EXPECT_THAT(connection->ReadToEnd(), testing::StartsWith("HTTP/1.1 200 OK"));
  httplib::Client client = Client();
  client.set_read_timeout(2);
  EXPECT_TRUE(client.Post("/wex_bury/game_data", Form{{"patch", "1"}, {"data_info", ""}}));
}

}  // namespace
}  // namespace trellway
