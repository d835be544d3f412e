/*
 * Exercises the HTTP client against real servers on the loopback interface: httplib for HTTP and
 * HTTPS, and a small hand-written one for FTP. Servers run on threads of their own, while replies
 * reach the test's callbacks on its own thread, when Step polls the platform. Handlers and test
 * are kept in order by latches and joins, so whatever a handler refers to must outlive its server.
 */
#include <latch>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "platform/platform_fixture.h"

namespace trellway {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Outcome = HttpReply::Outcome;

// Serves on a free loopback port for as long as it lives.
class Serving {
 public:
  // Members are initialised in the order declared, so the port is bound before the thread starts
  // to listen. Waiting until the server runs keeps a quick destructor from calling stop too early.
  explicit Serving(httplib::Server& server)
      : port(server.bind_to_any_port("127.0.0.1")), server(server), thread([&server] { server.listen_after_bind(); }) {
    while (!server.is_running()) std::this_thread::yield();
  }
  // Stopping makes the listening call return, so that the thread, joined as it is destroyed, can
  // end.
  ~Serving() { server.stop(); }

  std::string Url(std::string_view path, std::string_view scheme = "http") const {
    return fmt::format("{}://127.0.0.1:{}{}", scheme, port, path);
  }

  const int port;

 private:
  httplib::Server& server;
  std::jthread thread;
};

auto Saying(std::string text) {
  // The text is captured by value, as the handler outlives this call.
  return [text](const httplib::Request&, httplib::Response& response) { response.set_content(text, "text/plain"); };
}

struct HttpTest : PlatformTest {
  // Ties the callback to an entity; the body is recorded only if that entity still exists when the
  // reply is delivered.
  HttpClient::Callback Note(const Entity* by) {
    return {by, [this](const HttpReply& reply) { bodies.push_back(reply.body); }};
  }

  httplib::Server server;
  std::vector<std::string> bodies;
};

TEST_F(HttpTest, AFormArrivesIntactAndAnErrorStatusIsStillAnAnswer) {
  server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
    // With status 500 the reply is finished but not a success, and its body is still delivered.
    response.status = 500;
    response.set_content(request.get_param_value("a b") + request.get_header_value("X-Key"), "text/plain");
  });
  const Serving serving(server);
  HttpRequest request = HttpRequest::PostForm(serving.Url("/echo"), {{"first", ""}, {"a b", "x&y=+é%"}});
  request.headers.emplace_back("X-Key", "!");
  const HttpCall call = Http().Send(request);
  // Not done before a Step, however fast the server answers.
  EXPECT_FALSE(call.IsDone());
  Step();
  EXPECT_TRUE(call.IsDone() && call.Reply().IsFinished());
  EXPECT_FALSE(call.Reply().IsSuccess());
  EXPECT_EQ(call.Reply().body, "x&y=+é%!");
}

TEST_F(HttpTest, RepliesComeInTheOrderTheyArriveAndOnlyToThoseWhoStillWantThem) {
  // Holds back the first answer until the second was sent, so they arrive in the reverse of the
  // order asked. Only one request may go to /second, as a latch must not be counted below zero.
  std::latch secondAnswered(1);
  server.Get("/first", [&](const httplib::Request& request, httplib::Response& response) {
    secondAnswered.wait();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // So that the client has taken the second.
    Saying("first")(request, response);
  });
  server.Get("/second", Saying("second"));
  server.Get("/other", Saying("other"));
  server.set_logger([&](const httplib::Request& request, const httplib::Response&) {
    if (request.path == "/second") secondAnswered.count_down();
  });
  const Serving serving(server);
  Http().Send(HttpRequest::Get(serving.Url("/first")), Note(&owner));
  // The temporary entity dies at the end of this statement, so its reply finds no one and leaves
  // no body.
  Http().Send(HttpRequest::Get(serving.Url("/other")), Note(std::make_unique<Entity>().get()));
  HttpCall cancelled = Http().Send(HttpRequest::Get(serving.Url("/other")), Note(&owner));
  Http().Send(HttpRequest::Get(serving.Url("/second")), Note(&owner));
  // Cancelled before any Step, so the call ends as Aborted and its callback adds nothing.
  cancelled.Cancel();
  Step();
  EXPECT_THAT(bodies, ElementsAre("second", "first"));
  EXPECT_EQ(cancelled.Reply().outcome, Outcome::Aborted);
  EXPECT_TRUE(Http().IsIdle());
}

TEST_F(HttpTest, ASilentServerTimesOutAndAnOfflineDeviceFails) {
  std::latch released(1);
  server.Get("/hang", [&](const httplib::Request&, httplib::Response&) { released.wait(); });
  const Serving serving(server);
  EXPECT_THAT(Http().SendAndWait({.url = serving.Url("/hang"), .timeoutSeconds = 0.05}).outcome,
              testing::AnyOf(Outcome::TimedOut, Outcome::ConnectionTimedOut));
  // Lets the handler return; otherwise the server could not finish stopping at the end of the
  // test.
  released.count_down();
  platform.reachability.SetStatus(NetStatus::Offline);
  // The handler would now answer at once, so the error comes from the device being offline.
  EXPECT_EQ(Http().SendAndWait(HttpRequest::Get(serving.Url("/hang"))).outcome, Outcome::Error);
}

TEST_F(HttpTest, NothingButHttpsLeavesTheMachine) {
  server.Get("/away",
             [](const httplib::Request&, httplib::Response& response) { response.set_redirect("http://192.0.2.1/"); });
  const Serving serving(server);
  // The second has its loopback address in the user name, before the @, and the third only begins
  // with one; both name other hosts. The last starts at the local server and is redirected away,
  // so redirects are held to the same rule.
  const std::string urls[] = {"http://192.0.2.1/", "http://127.0.0.1@192.0.2.1/", "http://127.0.0.1.invalid/",
                              "file:///etc/passwd", serving.Url("/away")};
  for (const std::string& url : urls) {
    EXPECT_THAT(Http().SendAndWait(HttpRequest::Get(url)).error, HasSubstr("only HTTPS")) << url;
  }
  // Without a scheme or host it fails for a reason of its own.
  EXPECT_THAT(Http().SendAndWait(HttpRequest::Get("game_data")).error, HasSubstr("no host"));
}

TEST_F(HttpTest, ACertificateMustBeTrusted) {
  const std::string certificate = folder.Path() / "certificate.pem";
  const std::string key = folder.Path() / "key.pem";
  // Makes a self-signed certificate. The URL names its host by address, so the address must be
  // among the certificate's alternative names. The openssl command has to be installed.
  const std::string command = fmt::format(
      "openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout "
      "'{}'",
      certificate, key);
  ASSERT_EQ(std::system(command.c_str()), 0);
  httplib::SSLServer secure(certificate.c_str(), key.c_str());
  secure.Get("/", Saying("hello"));
  const Serving serving(secure);
  const HttpRequest request = HttpRequest::Get(serving.Url("/", "https"));
  EXPECT_EQ(Http().SendAndWait(request).outcome, Outcome::Error);
  // The same request succeeds once the client is given that certificate to trust.
  EXPECT_EQ(HttpClient(certificate).SendAndWait(request).body, "hello");
}

struct Listener {
  Listener() {
    // The port is left zero, which asks the system for a free one; getsockname then tells which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(bind(socket, generic, size) | listen(socket, 1) | getsockname(socket, generic, &size), 0);
    port = ntohs(address.sin_port);
  }
  ~Listener() { close(socket); }

  int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  int port = 0;
};

// Reads byte by byte and keeps the closing byte in the text. Without one it reads until the other
// side closes; an empty text means that nothing more came.
std::string ReadUpTo(int socket, std::optional<char> last) {
  std::string text;
  for (char byte = 0; byte != last && read(socket, &byte, 1) == 1;) text += byte;
  return text;
}

// Takes one upload, and returns the commands and the bytes that it was sent.
std::string ServeFtp(const Listener& control) {
  // A second port for the file itself, announced in the answer to EPSV.
  const Listener data;
  const int client = accept(control.socket, nullptr, nullptr);
  const auto say = [&](const std::string& line) { dprintf(client, "%s\r\n", line.c_str()); };
  const std::map<std::string, std::string> answers = {{"USER", "331 "},
                                                      {"PASS", "230 "},
                                                      {"STOR", "150 "},
                                                      {"QUIT", "221 "},
                                                      {"EPSV", fmt::format("229 (|||{}|)", data.port)}};
  std::string heard;
  say("220 ");
  for (std::string line; !(line = ReadUpTo(client, '\n')).empty();) {
    heard += line;
    const std::string verb = line.substr(0, 4);
    // Commands without an entry, such as TYPE, are simply accepted.
    say(answers.contains(verb) ? answers.at(verb) : "200 ");
    // Only STOR opens a data connection. Its bytes are read until the client closes it, and only
    // then is 226 sent to confirm the transfer. They follow the STOR line directly in what was
    // heard, as the test expects.
    if (verb != "STOR") continue;
    const int upload = accept(data.socket, nullptr, nullptr);
    heard += ReadUpTo(upload, std::nullopt);
    close(upload);
    say("226 ");
  }
  close(client);
  return heard;
}

TEST_F(HttpTest, UploadsOverFtpWithCredentials) {
  const Listener control;
  std::string heard;
  // Runs beside the test, since SendAndWait blocks until the upload is answered.
  std::jthread ftp([&] { heard = ServeFtp(control); });
  const std::string content = std::string(4096, 'x') + "\n";
  EXPECT_TRUE(Http()
                  .SendAndWait({.url = fmt::format("ftp://127.0.0.1:{}/log.txt", control.port),
                                .method = HttpRequest::Method::FtpUpload,
                                .body = content,
                                .user = "me",
                                .password = "secret"})
                  .IsSuccess());
  // The thread writes the text it heard as it ends, so it must be joined before that text is read.
  ftp.join();
  EXPECT_THAT(heard, HasSubstr("USER me\r\nPASS secret\r\n"));
  EXPECT_THAT(heard, HasSubstr("TYPE I\r\nSTOR log.txt\r\n" + content));
}

}  // namespace
}  // namespace trellway
