// Reads the HTTP requests of one connection from its bytes as they arrive: each head once, then its body, whether
// told by a length or sent in chunks.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace trellway {

struct IncomingRequest {
  // The first header of that name, whatever its case; null when there is none.
  const std::string* Header(std::string_view name) const;

  std::string method;
  std::string target;  // As sent: the path, then any query.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  bool keepAlive = true;  // The client means to send more requests on the connection.
};

class RequestReader {
 public:
  static constexpr std::size_t kMaxHeadBytes = 32 * 1024;  // The request line and every header; also the trailer.
  static constexpr std::size_t kMaxHeaders = 100;
  static constexpr std::size_t kMaxBodyBytes = 256 * 1024;

  // Looks at a head as soon as it has arrived, before its body: a status refuses the request, 0 lets it go on.
  using HeadCheck = std::function<int(const IncomingRequest&)>;

  enum class Step {
    kMore,      // More is to come.
    kGoAhead,   // The client waits for a "100 Continue" before it sends its body. Said once a request.
    kWhole,     // A request has arrived: Take() it.
    kTooLarge,  // A request's head has arrived with a promise of a body too large to take: Take() it without the
                // body, and refuse it; nothing more is read.
    kRefused,   // To be answered with Status(), and nothing more read.
  };

  explicit RequestReader(HeadCheck check = {}) : check(std::move(check)) {}

  // What arrives after a refusal is thrown away.
  void Append(std::string_view bytes);
  // Reads on in what has arrived.
  Step Advance();
  // The whole request; the reader goes on to the next one with whatever followed it. After kTooLarge, the request
  // without its body.
  IncomingRequest Take();

  int Status() const { return status; }
  // Nothing of a next request has arrived.
  bool Empty() const { return received.empty(); }

 private:
  enum class Phase { kHead, kSizedBody, kChunkSize, kChunkData, kTrailer, kWhole, kTooLarge, kRefused };

  // Each reads what it can and tells whether it got anywhere.
  bool ReadHead();
  bool TakeHead();
  bool ReadSizedBody();
  bool ReadChunkSize();
  bool ReadChunkData();
  bool ReadTrailer();
  bool Refuse(int refusal);
  bool RefuseBody();

  HeadCheck check;
  std::string received;  // From the start of the request being read.
  std::size_t at = 0;    // How far it has been read.
  Phase phase = Phase::kHead;
  IncomingRequest request;
  std::size_t left = 0;  // Of the body or of the chunk being read.
  std::size_t trailerStart = 0;
  bool waitsForGoAhead = false;
  int status = 0;
};

}  // namespace trellway
