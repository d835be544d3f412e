// One command to the game server: a request record on its way out, and the reply on its way to a handler.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/net/packet_base.h"
#include "engine/per_run.h"
#include "platform/http.h"

namespace trellway {

// The part of a command that does not depend on the reply type. Derived classes make the right
// record and pass it on; this class owns it in between.
class WebCommandBase {
 public:
  enum class Kind { Form, FormForMapTool, Json };

  // The request is turned into text here, so it need not outlive the call, and later changes to it
  // are not sent.
  WebCommandBase(Kind kind, std::string_view subUrl, const ReqPacketBase& req);
  WebCommandBase(const WebCommandBase&) = delete;
  WebCommandBase& operator=(const WebCommandBase&) = delete;
  virtual ~WebCommandBase() = default;

  // Changes nothing in the command, so it can be called again for another attempt.
  HttpRequest Pack() const;
  // A body that does not inflate or parse leaves no record.
  void UnPack(std::string_view body);
  void Complete() const;

  // Taken from a rising counter, so a later command gets a higher key.
  const int CommandKey = MakeKey();
  std::string SubUrl;
  std::string URL;
  bool requestBodyJson;
  // True only for Kind::Form with zip 1; UnPack then inflates the body before parsing.
  bool IsRetComressed;
  std::string RequestString;  // The request record as JSON.
  Owned<> OnAbandoned;

 private:
  static int MakeKey() { return ++*GenKey; }
  virtual std::unique_ptr<ResPacketBase> MakeResponse() const = 0;
  virtual void Deliver(const ResPacketBase* response) const = 0;

  static inline PerRun<int> GenKey;
  // Owned here and passed to the handler as a plain pointer, so a handler that needs the reply for
  // longer must copy it.
  std::unique_ptr<ResPacketBase> res;
};

// Binds a command to its reply type and typed handler.
template <class Response>
class WebCommand final : public WebCommandBase {
 public:
  using Handler = NetReqCompleteHandler<Response>;

  WebCommand(Kind kind, std::string_view subUrl, const ReqPacketBase& req, Handler callback)
      : WebCommandBase(kind, subUrl, req), OnComplete(std::move(callback)) {}

  static std::unique_ptr<WebCommand> MakeForm(std::string_view subUrl, const ReqPacketBase& req, Handler callback) {
    return std::make_unique<WebCommand>(Kind::Form, subUrl, req, std::move(callback));
  }
  // Uses the map tool's address, and its reply is read as plain text even with zip 1.
  static std::unique_ptr<WebCommand> MakeFormForMapTool(std::string_view subUrl, const ReqPacketBase& req,
                                                        Handler callback) {
    return std::make_unique<WebCommand>(Kind::FormForMapTool, subUrl, req, std::move(callback));
  }
  static std::unique_ptr<WebCommand> MakeCommand(std::string_view subUrl, const ReqPacketBase& req, Handler callback) {
    return std::make_unique<WebCommand>(Kind::Json, subUrl, req, std::move(callback));
  }

 private:
  std::unique_ptr<ResPacketBase> MakeResponse() const override { return std::make_unique<Response>(); }
  // The downcast holds because the record comes only from MakeResponse just above, which makes a
  // Response. A null record stays null.
  void Deliver(const ResPacketBase* response) const override { OnComplete(static_cast<const Response*>(response)); }

  Handler OnComplete;
};

}  // namespace trellway
