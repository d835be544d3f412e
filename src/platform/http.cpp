/*
 * Sends HTTP requests and FTP uploads through one libcurl multi handle, without threads of its
 * own: transfers advance only while the client is polled or waited on. Each request becomes a
 * transfer that ends in a reply, whether from the network, the intercept hook or an early refusal.
 * Finished transfers are numbered in order of their ends, and polling hands them to their
 * callbacks in that order. The caller's handle shares its state with the transfer, which is how
 * progress, cancellation and the final reply pass between them. Traffic to other machines must be
 * encrypted; only loopback addresses may go without.
 */
#include "platform/http.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include <arpa/inet.h>
#include <curl/curl.h>

#include "engine/diagnostics/log.h"
#include "platform/codec.h"

namespace trellway {
namespace {

constexpr size_t kMaxReplyBytes = 64 << 20;
constexpr long kMaxRedirects = 5;
constexpr int kWaitSliceMilliseconds = 100;

// Fractions of a millisecond are cut off: 0.25 seconds gives 250, but 0.0004 gives 0, which curl
// does not take as an immediate timeout.
long Milliseconds(double seconds) { return static_cast<long>(seconds * 1000); }

HttpReply Failure(std::string error, HttpReply::Outcome outcome = HttpReply::Outcome::Error) {
  return {.outcome = outcome, .status = 0, .error = std::move(error)};
}

}  // namespace

// Asks curl's own parser, so that the host that is judged is the host that is contacted.
bool IsLoopbackUrl(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  char* text = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) {
    return false;
  }
  const std::string host = text;
  curl_free(text);
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1)
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  return host == "localhost" || host == "[::1]";
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& fields) {
  std::string body;
  // Names and values are escaped one by one, so an "&" or "=" inside them cannot split a field:
  // a=1 and b="x&y" give "a=1&b=x%26y".
  for (const auto& [name, value] : fields) body += (body.empty() ? "" : "&") + UrlEncode(name) + "=" + UrlEncode(value);
  return {.url = std::move(url),
          .method = Method::Post,
          .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
          .body = std::move(body)};
}

HttpRequest HttpRequest::PostJson(std::string url, std::string json) {
  return {.url = std::move(url),
          .method = Method::Post,
          .headers = {{"Content-Type", "application/json"}},
          .body = std::move(json)};
}

// Only marks the shared state. The transfer itself is dropped at the next Pump, and its callback
// is not run. After the reply has been delivered this does nothing, so a real reply is not
// overwritten.
void HttpCall::Cancel() {
  if (state->done) return;
  state->done = true;
  state->reply = Failure("cancelled", HttpReply::Outcome::Aborted);
}

// One request from start to delivery. Curl holds pointers to this object and into its request, so
// it has to stay at one address while the transfer runs; the client therefore keeps it behind a
// unique_ptr.
struct HttpClient::Transfer {
  // The handle has to leave the multi handle before it is cleaned up, and the header list may go
  // only once no handle uses it. A transfer answered without the network has neither, and both
  // cleanups accept null.
  ~Transfer() {
    if (easy) curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  // The option goes through a variadic C function that converts nothing, so the argument must
  // already have the type curl expects; this is why numbers are passed as long or curl_off_t.
  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(easy, option, value);
  }

  void Open(CURLM* owner, const std::string& caFile) {
    multi = owner;
    easy = curl_easy_init();
    loopback = IsLoopbackUrl(request.url);
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.connectSeconds));
    Set(CURLOPT_TIMEOUT_MS, Milliseconds(request.timeoutSeconds));
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    if (!caFile.empty()) Set(CURLOPT_CAINFO, caFile.c_str());
    if (!request.user.empty()) {
      Set(CURLOPT_USERNAME, request.user.c_str());
      Set(CURLOPT_PASSWORD, request.password.c_str());
    }
    if (loopback) {
      // An idle connection would tie up one of the local server's threads and hold back its shutdown.
      Set(CURLOPT_FORBID_REUSE, 1L);
      // An empty string switches off proxies, including those set in the environment, which could
      // not reach this machine's own loopback address.
      Set(CURLOPT_PROXY, "");
    }
    request.method == HttpRequest::Method::FtpUpload ? ConfigureFtp() : ConfigureHttp();
    curl_multi_add_handle(multi, easy);
  }

  void ConfigureHttp() {
    // Plain HTTP is open only to loopback addresses. Redirects must lead to HTTPS in either case,
    // so a reply cannot steer a request onto an unencrypted link.
    Set(CURLOPT_PROTOCOLS_STR, loopback ? "http,https" : "https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    headers = curl_slist_append(headers, "Expect:");  // No 100-continue handshake.
    for (const auto& [name, value] : request.headers)
      headers = curl_slist_append(headers, (name + ": " + value).c_str());
    Set(CURLOPT_HTTPHEADER, headers);
    if (request.method != HttpRequest::Method::Post) return;
    // Curl does not copy the body but reads it from the request, which must stay unchanged until
    // the end. The explicit size allows zero bytes in it.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    Set(CURLOPT_POSTFIELDS, request.body.data());
  }

  void ConfigureFtp() {
    Set(CURLOPT_PROTOCOLS_STR, "ftp");
    // Away from loopback the upload fails if the server does not offer TLS, before the login is
    // sent.
    Set(CURLOPT_USE_SSL, static_cast<long>(loopback ? CURLUSESSL_NONE : CURLUSESSL_ALL));
    Set(CURLOPT_FORBID_REUSE, 1L);
    Set(CURLOPT_UPLOAD, 1L);
    Set(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    Set(CURLOPT_READFUNCTION, &Transfer::Supply);
    Set(CURLOPT_READDATA, this);
  }

  static size_t Receive(char* data, size_t, size_t size, void* context) {
    auto& self = *static_cast<Transfer*>(context);
    // Taking fewer bytes than offered makes curl abort the transfer, so a reply that is too large
    // ends as an error and is not cut short.
    if (self.received.size() + size > kMaxReplyBytes) return 0;
    self.received.append(data, size);
    curl_off_t total = 0;
    curl_easy_getinfo(self.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // Without a known length the total is not positive, and the progress stays as it was. With 25
    // of 100 bytes received it is 0.25.
    if (total > 0) self.call.state->progress = static_cast<float>(self.received.size()) / static_cast<float>(total);
    return size;
  }

  static size_t Supply(char* buffer, size_t, size_t room, void* context) {
    constexpr size_t kChunkBytes = 2048;
    auto& self = *static_cast<Transfer*>(context);
    // Copies from where the last call stopped. Once the whole body has been supplied this copies 0
    // bytes, which curl takes as the end of the upload.
    const size_t size = self.request.body.copy(buffer, std::min(room, kChunkBytes), self.supplied);
    self.supplied += size;
    return size;
  }

  HttpReply Conclude(CURLcode code) {
    // A status such as 404 also arrives here as success, because curl is not told to fail on it;
    // callers have to look at the status.
    if (code == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      return {.status = static_cast<int>(status), .body = std::move(received)};
    }
    if (code == CURLE_UNSUPPORTED_PROTOCOL) return Failure("only HTTPS may leave this machine");
    if (code != CURLE_OPERATION_TIMEDOUT) return Failure(curl_easy_strerror(code));
    // The connect time stays 0 until a connection stands, so it tells a server that could not be
    // reached from one that was reached but answered too slowly.
    curl_off_t connectedAfter = 0;
    curl_easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connectedAfter);
    return Failure(curl_easy_strerror(code),
                   connectedAfter > 0 ? HttpReply::Outcome::TimedOut : HttpReply::Outcome::ConnectionTimedOut);
  }

  void Deliver() {
    if (call.IsDone()) return;  // Cancelled by an earlier reply's callback.
    // The address stays out of the log: its query may hold a key or a token.
    if (!reply->IsFinished() && easy) LogInfo("a request failed: {}", reply->error);
    *call.state = {.done = true, .progress = 1, .reply = std::move(*reply)};
    // The state is complete before the callback runs, so the callback finds the call done and a
    // Cancel from within it has no effect.
    done(call.Reply());
  }

  HttpRequest request;
  HttpCall call;
  Callback done;
  std::optional<HttpReply> reply;  // Set once the transfer has ended.
  std::uint64_t arrival = 0;       // Where its end came among all transfers' ends.
  bool loopback = false;
  std::string received;
  size_t supplied = 0;
  CURLM* multi = nullptr;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
};

HttpClient::HttpClient(std::string caFile)
    : caFile(std::move(caFile)), multi(nullptr, [](void* handle) { curl_multi_cleanup(handle); }) {
  // The static makes the global setup run once, however many clients are made, and before the
  // first multi handle.
  [[maybe_unused]] static const CURLcode kOncePerProcess = curl_global_init(CURL_GLOBAL_DEFAULT);
  multi.reset(curl_multi_init());
}

// Defined here because the Transfer objects it destroys are a complete type only in this file.
HttpClient::~HttpClient() = default;

std::unique_ptr<HttpClient::Transfer> HttpClient::Start(HttpRequest request) {
  auto transfer = std::make_unique<Transfer>();
  transfer->request = std::move(request);
  // The hook is asked first, so its answer counts even when the device is offline or no host is
  // set. Only a request that none of the checks has answered opens a curl handle.
  if (intercept) transfer->reply = intercept(transfer->request);
  if (!transfer->reply && isOffline && isOffline()) {
    transfer->reply = Failure("the device is offline");
  } else if (!transfer->reply && transfer->request.url.find("://") == std::string::npos) {
    transfer->reply = Failure("no host is set");
  } else if (!transfer->reply) {
    transfer->Open(multi.get(), caFile);
  }
  if (transfer->reply) transfer->arrival = ++arrivals;
  return transfer;
}

HttpCall HttpClient::Send(HttpRequest request, Callback done) {
  Transfer& transfer = *transfers.emplace_back(Start(std::move(request)));
  // Setting the callback after the start is early enough: even a request answered at once is
  // delivered only by a later Poll, so the callback does not run inside Send.
  transfer.done = std::move(done);
  return transfer.call;
}

HttpReply HttpClient::SendAndWait(HttpRequest request) {
  // This transfer is not put in the client's list, so Poll cannot deliver it. The other transfers
  // advance during the wait, but their callbacks stay pending until the next Poll.
  const auto transfer = Start(std::move(request));
  PumpUntil([&] { return transfer->reply.has_value(); });
  return std::move(*transfer->reply);
}

void HttpClient::Poll() {
  if (transfers.empty()) return;
  Pump();
  // Replies held back stay in the list with their arrival numbers and are delivered in the right
  // order once the hold is lifted.
  if (holdReplies) return;
  // Taken out first, because a callback may send further requests.
  std::vector<std::unique_ptr<Transfer>> ended;
  for (auto& transfer : transfers) {
    if (transfer->reply) ended.push_back(std::move(transfer));
  }
  // Moving the ended transfers out left null pointers, which must be gone before a callback or the
  // next Pump goes through the list.
  std::erase(transfers, nullptr);
  std::ranges::sort(ended, {}, [](const auto& transfer) { return transfer->arrival; });
  for (const auto& transfer : ended) transfer->Deliver();
}

void HttpClient::WaitForLoopback() {
  // Waits only for the transfers to end; their callbacks still need a Poll. Cancelled ones do not
  // block it, as Pump removes them.
  const auto isDue = [](const auto& transfer) { return transfer->loopback && !transfer->reply; };
  PumpUntil([&] { return std::ranges::none_of(transfers, isDue); });
}

void HttpClient::Pump() {
  // Dropping a cancelled transfer closes its curl handle, and this happens before curl runs, so no
  // more data arrives for it.
  std::erase_if(transfers, [](const auto& transfer) { return transfer->call.IsDone(); });
  int count = 0;
  curl_multi_perform(multi.get(), &count);
  while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
    Transfer* transfer = nullptr;
    // The pointer stored when the handle was opened leads back to the transfer, also to one that
    // SendAndWait keeps outside the list.
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    transfer->reply = transfer->Conclude(message->data.result);
    transfer->arrival = ++arrivals;
  }
}

void HttpClient::PumpUntil(const std::function<bool()>& finished) {
  while (!finished()) {
    Pump();
    // Asked again after pumping, so that no wait follows the last reply. Activity on a connection
    // ends the wait early; otherwise it lasts at most one slice.
    if (!finished()) curl_multi_poll(multi.get(), nullptr, 0, kWaitSliceMilliseconds, nullptr);
  }
}

}  // namespace trellway
