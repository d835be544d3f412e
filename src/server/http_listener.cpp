#include "server/http_listener.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <list>
#include <mutex>
#include <optional>
#include <set>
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

#include "server/request_framing.h"

namespace trellway {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWorkerThreads = 4;
// Past this many open connections, more wait in the kernel's queue until one of them ends.
constexpr std::size_t kMaxConnections = 128;
// For the whole of a request, from the connection's start or the end of its last reply; then it is hung up on.
constexpr auto kRequestWait = std::chrono::seconds(5);
// For the rest of a body that streams in, and for the whole of a reply.
constexpr auto kTransferWait = std::chrono::seconds(5);
// For a refused client to see its answer before the connection is closed.
constexpr auto kRefusalLinger = std::chrono::seconds(1);
constexpr std::size_t kReadChunk = 16 * 1024;

struct Connection {
  int socket = -1;
  std::string received;  // Not yet served.
  Clock::time_point deadline;
  bool peerDone = false;  // The client will send nothing more.
  bool refused = false;   // Its answer is sent; what still comes is thrown away.
};

// True when the socket is ready for `events`, or broken, before the deadline.
bool AwaitSocket(int socket, short events, Clock::time_point deadline) {
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd polled{.fd = socket, .events = events, .revents = 0};
    const int ready = poll(&polled, 1, static_cast<int>(left.count()));
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
  }
}

void GetAddress(int socket, bool peer, std::string& ip, int& port) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  const int got = peer ? getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size)
                       : getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
  if (got != 0) return;
  char text[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
  ip = text;
  port = ntohs(address.sin_port);
}

// One request of a connection: the bytes that have arrived, then, for a body that streams in, the socket.
class RequestStream : public httplib::Stream {
 public:
  RequestStream(const Connection& connection, std::size_t available, bool whole)
      : connection(connection), available(available), whole(whole), readDeadline(Clock::now() + kTransferWait) {}

  bool is_readable() const override {
    return offset < available || (!whole && AwaitSocket(connection.socket, POLLIN, readDeadline));
  }

  bool is_writable() const override { return AwaitSocket(connection.socket, POLLOUT, WriteDeadline()); }

  ssize_t read(char* data, size_t size) override {
    if (offset < available) {
      const std::size_t taken = std::min(size, available - offset);
      std::memcpy(data, connection.received.data() + offset, taken);
      offset += taken;
      return static_cast<ssize_t>(taken);
    }
    if (whole) return 0;  // The request ends here, whatever follows it.
    for (;;) {
      if (!AwaitSocket(connection.socket, POLLIN, readDeadline)) return -1;
      const ssize_t got = recv(connection.socket, data, size, 0);
      if (got >= 0 || (errno != EAGAIN && errno != EINTR)) return got;
    }
  }

  ssize_t write(const char* data, size_t size) override {
    for (;;) {
      if (!AwaitSocket(connection.socket, POLLOUT, WriteDeadline())) return -1;
      const ssize_t sent = send(connection.socket, data, size, MSG_NOSIGNAL);
      if (sent >= 0 || (errno != EAGAIN && errno != EINTR)) return sent;
    }
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    GetAddress(connection.socket, true, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    GetAddress(connection.socket, false, ip, port);
  }
  socket_t socket() const override { return connection.socket; }

 private:
  // From the first byte of the reply, which the handler may be slow to give.
  Clock::time_point WriteDeadline() const {
    if (!writeDeadline) writeDeadline = Clock::now() + kTransferWait;
    return *writeDeadline;
  }

  const Connection& connection;
  const std::size_t available;
  const bool whole;
  const Clock::time_point readDeadline;
  std::size_t offset = 0;
  mutable std::optional<Clock::time_point> writeDeadline;
};

int HexDigit(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
  return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// Undoes a form's escapes: "%41" is "A" and "+" a space; a "%" that starts no escape stands for itself.
std::string Decoded(std::string_view text) {
  constexpr int kHexBase = 16;
  std::string decoded;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const int high = at + 2 < text.size() && text[at] == '%' ? HexDigit(text[at + 1]) : -1;
    const int low = high >= 0 ? HexDigit(text[at + 2]) : -1;
    if (low >= 0) {
      decoded += static_cast<char>(high * kHexBase + low);
      at += 2;
    } else {
      decoded += text[at] == '+' ? ' ' : text[at];
    }
  }
  return decoded;
}

// Adds the fields of an "a=1&b=2" form; the first of two fields of one name is kept.
void ReadForm(std::string_view form, std::map<std::string, std::string>& fields) {
  while (!form.empty()) {
    const std::size_t end = std::min(form.find('&'), form.size());
    const std::string_view pair = form.substr(0, end);
    form.remove_prefix(std::min(end + 1, form.size()));
    const std::size_t equals = std::min(pair.find('='), pair.size());
    if (equals == 0) continue;
    fields.emplace(Decoded(pair.substr(0, equals)), Decoded(pair.substr(std::min(equals + 1, pair.size()))));
  }
}

ServerRequest ToServerRequest(const httplib::Request& received) {
  return {.method = received.method, .path = received.path, .fields = {received.params.begin(), received.params.end()}};
}

// The library's own form reader stops at 8 KB, which a store receipt can pass. False when the body was cut short.
bool ReadBody(const httplib::Request& received, const httplib::ContentReader& reader, ServerRequest& request) {
  if (received.is_multipart_form_data()) return false;
  // Such a request has no body, but the library would wait for one.
  if (!received.has_header("Content-Length") && !received.has_header("Transfer-Encoding")) return true;
  // A body that is too large is still read to its end, or its sender would never get to see the refusal.
  const bool complete = reader([&request](const char* data, std::size_t size) {
    request.oversized = request.oversized || request.body.size() + size > RequestFraming::kMaxBodyBytes;
    if (!request.oversized) request.body.append(data, size);
    return true;
  });
  if (!request.oversized &&
      received.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
    ReadForm(request.body, request.fields);
  }
  return complete;
}

// Set on a worker's thread by a reply that is to be cut short: the library would keep the connection open, and its
// client waiting for the rest.
thread_local bool breakConnection = false;

void Send(const ServerReply& reply, httplib::Response& response) {
  response.status = reply.status;
  if (reply.dropped) {
    breakConnection = true;
    response.set_content_provider(1, reply.contentType,
                                  [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
  } else {
    response.set_content(reply.body, reply.contentType);
  }
}

// The library's request reader, router and reply writer, over a stream that this listener gives it.
class RequestServer : public httplib::Server {
 public:
  explicit RequestServer(const HttpListener::Handler& handler) {
    set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(kRequestWait).count());
    Get(".*", [handler](const httplib::Request& received, httplib::Response& response) {
      Send(handler(ToServerRequest(received)), response);
    });
    Post(".*", [handler](const httplib::Request& received, httplib::Response& response,
                         const httplib::ContentReader& reader) {
      ServerRequest request = ToServerRequest(received);
      Send(ReadBody(received, reader, request) ? handler(request) : ServerReply{.status = RequestError::kMalformed},
           response);
    });
  }

  // False when the connection is broken; `closed` tells whether the client asked to end it.
  bool Serve(httplib::Stream& stream, bool lastRequest, bool& closed) {
    // Compressing for a loopback connection would only cost time.
    return process_request(stream, lastRequest, closed,
                           [](httplib::Request& request) { request.headers.erase("Accept-Encoding"); });
  }
};

std::string Refusal(int status) {
  constexpr int kHeadTooLarge = 431;
  return fmt::format("HTTP/1.1 {} {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status,
                     status == kHeadTooLarge ? "Request Header Fields Too Large" : "Bad Request");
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

}  // namespace

class HttpListener::Server {
 public:
  Server(int wantedPort, const Handler& handler) : requests(handler), listening(ListenOn(wantedPort)) {
    if (listening < 0) {
      throw std::runtime_error(fmt::format("Cannot listen on {}:{}; is the port taken?", kHost, wantedPort));
    }
    std::string ip;
    GetAddress(listening, false, ip, port);
    wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    workers.emplace(kWorkerThreads);
    loop = std::thread([this] { Run(); });
  }

  ~Server() {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
      for (int socket : serving) shutdown(socket, SHUT_RD);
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
    for (;;) {
      TakeHandedBack();
      polled.clear();
      polled.push_back({.fd = wake, .events = POLLIN, .revents = 0});
      const bool room = waiting.size() + busy < kMaxConnections;
      polled.push_back({.fd = room ? listening : -1, .events = POLLIN, .revents = 0});
      Clock::time_point next = Clock::time_point::max();
      for (const Shared& connection : waiting) {
        polled.push_back({.fd = connection->socket, .events = POLLIN, .revents = 0});
        next = std::min(next, connection->deadline);
      }
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now());
      const int timeout = next == Clock::time_point::max() ? -1 : static_cast<int>(std::max<long>(left.count(), 0));
      if (poll(polled.data(), polled.size(), timeout) < 0 && errno != EINTR) break;
      {
        const std::lock_guard lock(mutex);
        if (stopping) break;
      }
      std::uint64_t wakes = 0;
      if (polled[0].revents) (void)!::read(wake, &wakes, sizeof wakes);
      std::size_t index = 2;
      for (auto it = waiting.begin(); it != waiting.end(); ++index) {
        const bool keep = polled[index].revents == 0 || Receive(*it);
        it = keep ? std::next(it) : waiting.erase(it);
      }
      const auto now = Clock::now();
      std::erase_if(waiting, [now](const Shared& connection) {
        if (connection->deadline > now) return false;
        close(connection->socket);
        return true;
      });
      if (polled[1].revents) AcceptAll();
    }
    for (const Shared& connection : waiting) close(connection->socket);
    close(listening);
  }

  void AcceptAll() {
    while (waiting.size() + busy < kMaxConnections) {
      const int socket = accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (socket < 0) return;
      const int on = 1;
      setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      waiting.push_back(
          std::make_shared<Connection>(Connection{.socket = socket, .deadline = Clock::now() + kRequestWait}));
    }
  }

  // False when the connection has left the poll set, to a worker or closed.
  bool Receive(const Shared& connection) {
    char chunk[kReadChunk];
    const ssize_t got = recv(connection->socket, chunk, sizeof chunk, 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) return true;
    if (got < 0 || (got == 0 && (connection->refused || connection->received.empty()))) {
      close(connection->socket);
      return false;
    }
    if (connection->refused) return true;
    if (got == 0) connection->peerDone = true;
    connection->received.append(chunk, static_cast<std::size_t>(got));
    return Advance(connection);
  }

  // Hands a connection that holds a request to a worker. False when it has left the poll set.
  bool Advance(const Shared& connection) {
    const RequestFraming framing = RequestFraming::Of(connection->received);
    switch (framing.kind) {
      case RequestFraming::Kind::kPartial:
        if (!connection->peerDone) return true;
        close(connection->socket);
        return false;
      case RequestFraming::Kind::kRefused: {
        const std::string refusal = Refusal(framing.status);
        (void)!send(connection->socket, refusal.data(), refusal.size(), MSG_NOSIGNAL);
        shutdown(connection->socket, SHUT_WR);
        connection->refused = true;
        connection->received.clear();
        connection->deadline = Clock::now() + kRefusalLinger;
        if (!connection->peerDone) return true;
        close(connection->socket);
        return false;
      }
      default:
        ++busy;
        workers->enqueue([this, connection, framing] { Serve(connection, framing); });
        return false;
    }
  }

  void Serve(const Shared& connection, const RequestFraming& framing) {
    {
      const std::lock_guard lock(mutex);
      serving.insert(connection->socket);
      if (stopping) shutdown(connection->socket, SHUT_RD);
    }
    const bool whole = framing.kind == RequestFraming::Kind::kWhole;
    const bool lastRequest = !whole || connection->peerDone;
    bool closed = false;
    RequestStream stream(*connection, whole ? framing.length : connection->received.size(), whole);
    const bool answered = requests.Serve(stream, lastRequest, closed);
    const bool served = !std::exchange(breakConnection, false) && answered;
    const std::lock_guard lock(mutex);
    serving.erase(connection->socket);
    --busy;
    if (served && !closed && !lastRequest && !stopping) {
      connection->received.erase(0, framing.length);
      connection->deadline = Clock::now() + kRequestWait;
      handedBack.push_back(connection);
      Wake();
    } else {
      close(connection->socket);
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
      if (Advance(connection)) waiting.push_back(connection);
    }
  }

  void Wake() {
    const std::uint64_t one = 1;
    (void)!::write(wake, &one, sizeof one);
  }

  RequestServer requests;
  int listening = -1;
  int port = 0;
  int wake = -1;
  std::list<Shared> waiting;  // Only the loop's thread sees them.
  std::atomic<std::size_t> busy = 0;
  std::mutex mutex;  // Guards what follows.
  bool stopping = false;
  std::set<int> serving;
  std::vector<Shared> handedBack;
  std::optional<httplib::ThreadPool> workers;  // Made once listening, since it must be shut down.
  std::thread loop;
};

HttpListener::HttpListener(int port, Handler handler) : server(std::make_unique<Server>(port, handler)) {}

HttpListener::~HttpListener() = default;

int HttpListener::Port() const { return server->Port(); }

}  // namespace trellway
