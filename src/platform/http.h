// The HTTP and FTP client: requests run in the background of the frame and answer at the start of a later one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/event.h"

namespace trellway {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

// Whether the host of `url` is this machine's loopback: a name or address that no other machine can answer for.
bool IsLoopbackUrl(const std::string& url);

struct HttpRequest {
  enum class Method { Get, Post, FtpUpload };

  static HttpRequest Get(std::string url) { return {.url = std::move(url)}; }
  static HttpRequest PostForm(std::string url, const HttpFields& fields);
  static HttpRequest PostJson(std::string url, std::string json);

  // Anything but a loopback address needs TLS and a certificate that checks out. An empty address fails.
  std::string url;
  Method method = Method::Get;
  HttpFields headers;
  std::string body;
  std::string user;
  std::string password;
  double connectSeconds = 20;
  double timeoutSeconds = 60;
};

struct HttpReply {
  enum class Outcome { Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

  // An answer came, whatever its status.
  bool IsFinished() const { return outcome == Outcome::Finished; }
  bool IsSuccess() const { return IsFinished() && status >= 200 && status < 300; }

  Outcome outcome = Outcome::Finished;
  int status = 200;
  std::string body;
  std::string error;
};

// A handle on one request. A routine waits with `while (!call.IsDone()) co_await NextFrame();`.
class HttpCall {
 public:
  bool IsDone() const { return state->done; }
  float Progress() const { return state->progress; }  // Of the download, from 0 to 1.
  const HttpReply& Reply() const { return state->reply; }

  // Ends it at once as Aborted; its callback does not run.
  void Cancel();

 private:
  friend class HttpClient;

  struct State {
    bool done = false;
    float progress = 0;
    HttpReply reply;
  };

  std::shared_ptr<State> state = std::make_shared<State>();
};

class HttpClient {
 public:
  using Callback = Owned<const HttpReply&>;

  explicit HttpClient(std::string caFile = {});
  ~HttpClient();

  // The request goes on whether or not its handle is kept.
  HttpCall Send(HttpRequest request, Callback done = {});

  // Blocks the caller until the request has ended.
  HttpReply SendAndWait(HttpRequest request);

  // Moves the transfers on and delivers those that have ended, in the order in which they ended.
  void Poll();

  // Blocks until every request to a loopback address has ended, so that the next Poll delivers them all.
  void WaitForLoopback();

  bool IsIdle() const { return transfers.empty(); }

  // While it says so, new requests fail.
  std::function<bool()> isOffline;

  // Sees each request first; a reply that it returns is delivered in place of the network's.
  std::function<std::optional<HttpReply>(const HttpRequest&)> intercept;

  // While set, ended requests are not delivered, as on a slow network.
  bool holdReplies = false;

 private:
  struct Transfer;

  std::unique_ptr<Transfer> Start(HttpRequest request);
  void Pump();
  void PumpUntil(const std::function<bool()>& finished);

  std::string caFile;
  std::unique_ptr<void, void (*)(void*)> multi;
  std::vector<std::unique_ptr<Transfer>> transfers;
  std::uint64_t arrivals = 0;
};

HttpClient& Http();

}  // namespace trellway
