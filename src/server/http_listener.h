// Listens on a loopback port and hands each HTTP request to one handler.
#pragma once

#include <functional>
#include <memory>

#include "server/server_message.h"

namespace trellway {

// Silent and slow clients wait in one poll set and cost no worker: a worker takes a connection only once a whole
// request has arrived, so that whatever some clients do, the others keep being answered.
class HttpListener {
 public:
  static constexpr const char* kHost = "127.0.0.1";

  // Called on several threads at once.
  using Handler = std::function<ServerReply(const ServerRequest&)>;

  // Port 0 takes a free one. Throws std::runtime_error when it cannot listen.
  HttpListener(int port, Handler handler);
  // Lets the requests that have arrived finish, and hangs up on the connections that are still silent.
  ~HttpListener();

  int Port() const;

 private:
  class Server;

  std::unique_ptr<Server> server;
};

}  // namespace trellway
