// A bare TCP connection to the local server, for requests that no well-behaved client would send.
#pragma once

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace trellway {

class RawConnection {
 public:
  // Gives up reading after `patience`.
  explicit RawConnection(int port, std::chrono::seconds patience = std::chrono::seconds(10))
      : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    const timeval wait{.tv_sec = patience.count(), .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      throw std::runtime_error("Cannot connect");
    }
  }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;
  ~RawConnection() { close(socket); }

  // False once the server has hung up.
  bool Send(std::string_view bytes) const {
    return send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }

  void EndSending() const { shutdown(socket, SHUT_WR); }

  // What arrives until the server hangs up, or until the patience runs out.
  std::string ReadToEnd() const {
    std::string received;
    char chunk[4096];
    for (ssize_t got; (got = recv(socket, chunk, sizeof chunk, 0)) > 0;) received.append(chunk, got);
    return received;
  }

  // What one read gives: empty once the server has hung up or the patience has run out.
  std::string ReadSome() const {
    char chunk[4096];
    const ssize_t got = recv(socket, chunk, sizeof chunk, 0);
    return got > 0 ? std::string(chunk, static_cast<std::size_t>(got)) : "";
  }

  // True when the server hung up before the patience ran out.
  bool HungUp() const {
    char byte = 0;
    return recv(socket, &byte, 1, 0) == 0;
  }

 private:
  int socket;
};

}  // namespace trellway
