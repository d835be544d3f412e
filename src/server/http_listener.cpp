#include "server/http_listener.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/diagnostics/log.h"
#include "server/form_decoding.h"
#include "server/http_status.h"
#include "server/request_guard.h"
#include "server/request_reader.h"

namespace trellway {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWorkerThreads = 4;
// Past this many open connections, a new one takes the place of one that has waited longest, so that however many
// idle ones a client opens, the next one is read at once.
constexpr std::size_t kMaxConnections = 128;
// Taken from the queue of new connections in one go, so that a flood of them cannot keep the others waiting.
constexpr std::size_t kMaxAcceptsAtOnce = kMaxConnections;
// For the whole of a request, from the connection's start or the end of its last reply; then it is hung up on.
constexpr auto kRequestWait = std::chrono::seconds(5);
// For the whole of a reply.
constexpr auto kReplyWait = std::chrono::seconds(5);
// For a refused client to see its answer before the connection is closed.
constexpr auto kRefusalLinger = std::chrono::seconds(1);
// After a failure to take or wait for connections, such as running out of descriptors: the time until the next try.
constexpr auto kRetryPause = std::chrono::milliseconds(100);
constexpr std::size_t kReadChunk = 16 * 1024;
constexpr std::string_view kGoAhead = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr std::string_view kFormType = "application/x-www-form-urlencoded";

struct Connection {
  int socket = -1;
  RequestReader reader;
  Clock::time_point deadline;
  bool peerDone = false;  // The client will send nothing more.
  bool refused = false;   // Its answer is sent; what still comes is thrown away.
};

// Sends all of it before the deadline. False when the connection broke, or the client stopped reading.
bool SendAll(int socket, std::string_view bytes, Clock::time_point deadline) {
  while (!bytes.empty()) {
    const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(sent));
      continue;
    }
    if (sent < 0 && errno == EINTR) continue;
    if (sent == 0 || errno != EAGAIN) return false;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd polled{.fd = socket, .events = POLLOUT, .revents = 0};
    if (poll(&polled, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) return false;
  }
  return true;
}

std::string ReplyHead(int status, std::string_view contentType, std::size_t length, bool closing) {
  std::string head = fmt::format("HTTP/1.1 {} {}\r\n", status, http_status::Reason(status));
  if (!contentType.empty()) head += fmt::format("Content-Type: {}\r\n", contentType);
  head += fmt::format("Content-Length: {}\r\n{}\r\n", length, closing ? "Connection: close\r\n" : "");
  return head;
}

ServerRequest ToServerRequest(IncomingRequest received) {
  ServerRequest request{.method = std::move(received.method)};
  const std::string_view target = received.target;
  const std::size_t query = std::min(target.find('?'), target.size());
  request.path = Unescaped(target.substr(0, query), false);
  ReadForm(target.substr(std::min(query + 1, target.size())), request.fields);
  const std::string* type = received.Header("Content-Type");
  if (type && type->starts_with(kFormType)) ReadForm(received.body, request.fields);
  request.body = std::move(received.body);
  return request;
}

// A non-blocking socket that listens on the loopback address, or -1.
int ListenOn(int wantedPort) {
  const int listening = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (listening < 0) return -1;
  const int on = 1;
  // Without SO_REUSEPORT, so that a second server cannot share the port unnoticed.
  setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(wantedPort)), .sin_addr = {}};
  inet_pton(AF_INET, HttpListener::kHost, &address.sin_addr);
  if (bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::listen(listening, SOMAXCONN) == 0) {
    return listening;
  }
  close(listening);
  return -1;
}

int LocalPort(int socket) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  return getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0 ? ntohs(address.sin_port) : 0;
}

// Logs the first failure of a run of them, and the end of the run.
class FailureRun {
 public:
  explicit FailureRun(std::string_view what) : what(what) {}

  void Failed(int error) {
    if (!std::exchange(failing, true)) {
      LogError("The local server cannot {} ({}); it tries again every {} ms", what, std::strerror(error),
               kRetryPause.count());
    }
  }

  void Succeeded() {
    if (std::exchange(failing, false)) LogInfo("The local server can {} again", what);
  }

 private:
  std::string_view what;
  bool failing = false;
};

}  // namespace

class HttpListener::Server {
 public:
  Server(int wantedPort, Handler handler) : handler(std::move(handler)), listening(ListenOn(wantedPort)) {
    if (listening < 0) {
      throw std::runtime_error(fmt::format("Cannot listen on {}:{}; is the port taken?", kHost, wantedPort));
    }
    port = LocalPort(listening);
    wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wake < 0) {
      const int error = errno;
      close(listening);
      throw std::runtime_error(fmt::format("Cannot start the local server: {}", std::strerror(error)));
    }
    workers.emplace(kWorkerThreads);
    loop = std::thread([this] { Run(); });
  }

  ~Server() {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
    }
    Wake();
    loop.join();
    workers->shutdown();
    for (const auto& connection : handedBack) close(connection->socket);
    close(wake);
  }

  int Port() const { return port; }

 private:
  using Shared = std::shared_ptr<Connection>;

  void Run() {
    std::vector<pollfd> polled;
    while (!Stopping()) {
      TakeHandedBack();
      const auto now = Clock::now();
      const bool accepting = now >= retryAt && (waiting.size() + busy < kMaxConnections || !waiting.empty());
      polled.clear();
      polled.push_back({.fd = wake, .events = POLLIN, .revents = 0});
      polled.push_back({.fd = accepting ? listening : -1, .events = POLLIN, .revents = 0});
      Clock::time_point next = now < retryAt ? retryAt : Clock::time_point::max();
      for (const Shared& connection : waiting) {
        polled.push_back({.fd = connection->socket, .events = POLLIN, .revents = 0});
        next = std::min(next, connection->deadline);
      }
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(next - now);
      const int timeout = next == Clock::time_point::max() ? -1 : static_cast<int>(std::max<long>(left.count(), 0));
      if (poll(polled.data(), polled.size(), timeout) < 0) {
        if (errno != EINTR) {
          waitFailures.Failed(errno);
          std::this_thread::sleep_for(kRetryPause);
        }
        HangUpOnLate();
        continue;
      }
      waitFailures.Succeeded();
      if (Stopping()) break;
      std::uint64_t wakes = 0;
      if (polled[0].revents) (void)!::read(wake, &wakes, sizeof wakes);  // Only to clear it.
      std::size_t index = 2;
      for (auto it = waiting.begin(); it != waiting.end(); ++index) {
        const bool keep = polled[index].revents == 0 || Receive(*it);
        it = keep ? std::next(it) : waiting.erase(it);
      }
      HangUpOnLate();
      if (polled[1].revents) AcceptAll();
    }
    for (const Shared& connection : waiting) close(connection->socket);
    close(listening);
  }

  bool Stopping() {
    const std::lock_guard lock(mutex);
    return stopping;
  }

  void HangUpOnLate() {
    const auto now = Clock::now();
    std::erase_if(waiting, [now](const Shared& connection) {
      if (connection->deadline > now) return false;
      close(connection->socket);
      return true;
    });
  }

  void AcceptAll() {
    for (std::size_t accepted = 0; accepted < kMaxAcceptsAtOnce; ++accepted) {
      if (waiting.size() + busy >= kMaxConnections && waiting.empty()) return;  // Each is being answered.
      const int socket = accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (socket < 0) {
        if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
          // The connection stays queued, and the listening socket readable: left alone for a while, not polled.
          acceptFailures.Failed(errno);
          retryAt = Clock::now() + kRetryPause;
        }
        return;
      }
      acceptFailures.Succeeded();
      if (waiting.size() + busy >= kMaxConnections) MakeRoom();
      const int on = 1;
      setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      auto connection = std::make_shared<Connection>();
      connection->socket = socket;
      connection->reader =
          RequestReader([port = port](const IncomingRequest& head) { return GuardStatus(head, port); });
      connection->deadline = Clock::now() + kRequestWait;
      // Its request may be there already: if so, it is on its way before the next connection can make room.
      if (Receive(connection)) waiting.push_back(std::move(connection));
    }
  }

  // Hangs up on the connection that has waited longest, one that has sent nothing if there is one.
  void MakeRoom() {
    const auto longest = [this](bool silentOnly) {
      auto found = waiting.end();
      for (auto it = waiting.begin(); it != waiting.end(); ++it) {
        if (silentOnly && !(*it)->reader.Empty()) continue;
        if (found == waiting.end() || (*it)->deadline < (*found)->deadline) found = it;
      }
      return found;
    };
    auto evicted = longest(true);
    if (evicted == waiting.end()) evicted = longest(false);
    if (evicted == waiting.end()) return;
    close((*evicted)->socket);
    waiting.erase(evicted);
  }

  // False when the connection has left the poll set, to a worker or closed.
  bool Receive(const Shared& connection) {
    char chunk[kReadChunk];
    const ssize_t got = recv(connection->socket, chunk, sizeof chunk, 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) return true;
    if (got < 0 || (got == 0 && (connection->refused || connection->reader.Empty()))) {
      close(connection->socket);
      return false;
    }
    if (got == 0) connection->peerDone = true;
    if (connection->refused) return true;
    connection->reader.Append({chunk, static_cast<std::size_t>(got)});
    return Advance(connection);
  }

  // Answers what the connection's bytes call for. False when it has left the poll set.
  bool Advance(const Shared& connection) {
    const RequestReader::Step step = connection->reader.Advance();
    switch (step) {
      case RequestReader::Step::kGoAhead:
        // So short that it fits whatever is left of a new connection's buffer.
        (void)!send(connection->socket, kGoAhead.data(), kGoAhead.size(), MSG_NOSIGNAL);
        [[fallthrough]];
      case RequestReader::Step::kMore:
        if (!connection->peerDone) return true;
        close(connection->socket);
        return false;
      case RequestReader::Step::kRefused: {
        const std::string refusal = ReplyHead(connection->reader.Status(), "", 0, true);
        (void)!send(connection->socket, refusal.data(), refusal.size(), MSG_NOSIGNAL);
        shutdown(connection->socket, SHUT_WR);
        connection->refused = true;
        connection->deadline = Clock::now() + kRefusalLinger;
        if (!connection->peerDone) return true;
        close(connection->socket);
        return false;
      }
      case RequestReader::Step::kWhole:
      case RequestReader::Step::kTooLarge:
        break;
    }
    ++busy;
    const bool tooLarge = step == RequestReader::Step::kTooLarge;
    workers->enqueue(
        [this, connection, tooLarge, request = connection->reader.Take()] { Serve(connection, request, tooLarge); });
    return false;
  }

  // A request whose body was too large to take is answered at once, by its route, and the rest thrown away.
  void Serve(const Shared& connection, const IncomingRequest& received, bool tooLarge) {
    // A client that has stopped sending gets an answer to each request that it sent whole, and then no more.
    const bool closing = tooLarge || !received.keepAlive || (connection->peerDone && connection->reader.Empty());
    ServerReply reply;
    try {
      ServerRequest request = ToServerRequest(received);
      request.oversized = tooLarge;
      reply = handler(request);
    } catch (const std::exception& error) {
      LogError("The local server failed on {}: {}", received.target.substr(0, received.target.find('?')), error.what());
      reply = {.status = http_status::kServerFault, .contentType = "", .body = ""};
    }
    const auto deadline = Clock::now() + kReplyWait;
    bool sent = false;
    if (reply.dropped) {
      // The client sees a reply begin and break off.
      (void)SendAll(connection->socket, ReplyHead(reply.status, reply.contentType, 1, true), deadline);
    } else {
      std::string bytes = ReplyHead(reply.status, reply.contentType, reply.body.size(), closing);
      bytes += reply.body;
      sent = SendAll(connection->socket, bytes, deadline);
    }
    const std::lock_guard lock(mutex);
    --busy;
    if (sent && tooLarge && !stopping) {
      shutdown(connection->socket, SHUT_WR);
      connection->refused = true;
      connection->deadline = Clock::now() + kRefusalLinger;
      handedBack.push_back(connection);
      Wake();
    } else if (sent && !closing && !stopping) {
      connection->deadline = Clock::now() + kRequestWait;
      handedBack.push_back(connection);
      Wake();
    } else {
      close(connection->socket);
      Wake();  // There is room for one more connection.
    }
  }

  void TakeHandedBack() {
    std::vector<Shared> taken;
    {
      const std::lock_guard lock(mutex);
      taken.swap(handedBack);
    }
    // The next request may have come along with the last.
    for (const Shared& connection : taken) {
      if (connection->refused || Advance(connection)) waiting.push_back(connection);
    }
  }

  // A write to an event counter fails only when it would overflow, and a wake-up is due then anyway.
  void Wake() { (void)!::write(wake, &kOne, sizeof kOne); }

  static constexpr std::uint64_t kOne = 1;

  const Handler handler;
  int listening = -1;
  int port = 0;
  int wake = -1;
  std::list<Shared> waiting;  // Only the loop's thread sees them, and what follows down to the mutex.
  Clock::time_point retryAt;  // Of accepting, after a failure.
  FailureRun acceptFailures{"take a new connection"};
  FailureRun waitFailures{"wait for its connections"};
  std::atomic<std::size_t> busy = 0;
  std::mutex mutex;  // Guards what follows.
  bool stopping = false;
  std::vector<Shared> handedBack;
  std::optional<httplib::ThreadPool> workers;  // Made once listening, since it must be shut down.
  std::thread loop;
};

HttpListener::HttpListener(int port, Handler handler) : server(std::make_unique<Server>(port, std::move(handler))) {}

HttpListener::~HttpListener() = default;

int HttpListener::Port() const { return server->Port(); }

}  // namespace trellway
