// Speaks HTTP/1.1 on a loopback port and hands each request, read whole, to one handler.
#pragma once

#include <functional>
#include <memory>

#include "server/server_message.h"

namespace trellway {

// One thread reads every connection, heads and bodies alike, in one poll set; a worker takes a request only once it
// has arrived whole, and writes its reply. So silent, slow and stalled clients cost no worker, and whatever some
// clients do, the others keep being answered. Requests that a web page could have sent through the player's browser
// are refused as they arrive.
class HttpListener {
 public:
  static constexpr const char* kHost = "127.0.0.1";

  // Called on several threads at once.
  using Handler = std::function<ServerReply(const ServerRequest&)>;

  // Port 0 takes a free one. Throws std::runtime_error when it cannot listen.
  HttpListener(int port, Handler handler);
  // Lets the requests that have arrived finish, and hangs up on the connections that are still sending.
  ~HttpListener();

  int Port() const;

 private:
  class Server;

  std::unique_ptr<Server> server;
};

}  // namespace trellway
