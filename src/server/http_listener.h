// Listens on a loopback port and hands each HTTP request to one handler.
#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "server/server_message.h"

namespace trellway {

class HttpListener {
 public:
  static constexpr const char* kHost = "127.0.0.1";

  // Called on several threads at once.
  using Handler = std::function<ServerReply(const ServerRequest&)>;

  // Port 0 takes a free one. Throws std::runtime_error when it cannot listen.
  HttpListener(int port, Handler handler);
  // Lets the requests that have arrived finish, and hangs up on the connections that are still silent.
  ~HttpListener();

  int Port() const { return port; }

 private:
  class Server;

  std::unique_ptr<Server> server;
  int port = 0;
  std::thread thread;
};

}  // namespace trellway
