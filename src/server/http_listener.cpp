#include "server/http_listener.h"

#include <mutex>
#include <set>

#include <fmt/format.h>
#include <httplib.h>

namespace trellway {
namespace {

constexpr std::size_t kMaxBodyBytes = 256 * 1024;
constexpr int kWorkerThreads = 4;
constexpr time_t kSilenceSeconds = 30;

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
    request.oversized = request.oversized || request.body.size() + size > kMaxBodyBytes;
    if (!request.oversized) request.body.append(data, size);
    return true;
  });
  if (!request.oversized &&
      received.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
    httplib::Params form;
    httplib::detail::parse_query_text(request.body, form);
    request.fields.insert(form.begin(), form.end());
  }
  return complete;
}

void Send(const ServerReply& reply, httplib::Response& response) {
  response.status = reply.status;
  if (reply.dropped) {
    response.set_content_provider(1, reply.contentType,
                                  [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
  } else {
    response.set_content(reply.body, reply.contentType);
  }
}

}  // namespace

// Serves one request a connection and knows its open connections, so that stopping never waits for a time-out.
class HttpListener::Server : public httplib::Server {
 public:
  explicit Server(const HttpListener::Handler& handler) {
    new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kWorkerThreads).release(); };
    set_tcp_nodelay(true);
    // By default a second server could share the port without either noticing.
    set_socket_options([](socket_t socket) {
      const int on = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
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

  // The port, or a negative number.
  int Bind(int wanted) {
    const int bound = wanted == 0 ? bind_to_any_port(kHost) : bind_to_port(kHost, wanted) ? wanted : -1;
    // The library queues only five connections, and one more would wait a second for its next try.
    if (bound > 0) ::listen(svr_sock_, SOMAXCONN);
    return bound;
  }

  void HangUp() {
    stop();
    const std::lock_guard lock(mutex);
    hungUp = true;
    for (socket_t socket : connections) shutdown(socket, SHUT_RD);
  }

 private:
  bool process_and_close_socket(socket_t socket) override {
    Track(socket);
    const bool served = httplib::detail::process_client_socket(
        socket, kSilenceSeconds, 0, kSilenceSeconds, 0, [this](httplib::Stream& stream) {
          bool closed = false;
          // Compressing for a loopback connection would only cost time.
          return process_request(stream, true, closed,
                                 [](httplib::Request& request) { request.headers.erase("Accept-Encoding"); });
        });
    const std::lock_guard lock(mutex);
    connections.erase(socket);
    close(socket);
    return served;
  }

  void Track(socket_t socket) {
    const std::lock_guard lock(mutex);
    connections.insert(socket);
    if (hungUp) shutdown(socket, SHUT_RD);
  }

  std::mutex mutex;
  std::set<socket_t> connections;
  bool hungUp = false;
};

HttpListener::HttpListener(int wantedPort, Handler handler)
    : server(std::make_unique<Server>(handler)), port(server->Bind(wantedPort)) {
  if (port < 0) throw std::runtime_error(fmt::format("Cannot listen on {}:{}; is the port taken?", kHost, wantedPort));
  thread = std::thread([this] { server->listen_after_bind(); });
  // Until it runs, the library would ignore a request to stop.
  while (!server->is_running()) std::this_thread::yield();
}

HttpListener::~HttpListener() {
  server->HangUp();
  thread.join();
}

}  // namespace trellway
