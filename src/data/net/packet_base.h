// What all requests to the game server have in common, and all its replies.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/event.h"

namespace trellway {

enum class StoreMarket;

struct NetCommonData {
  // The server's code for a store; without an argument, for this build's.
  static std::string GetStoreMarket(StoreMarket market);
  static std::string GetStoreMarket();
};

// Records are copied as their own class, never through this one.
struct PacketBase {
  PacketBase() = default;
  PacketBase(const PacketBase&) = default;
  PacketBase& operator=(const PacketBase&) = default;
  virtual ~PacketBase() = default;
};

struct ReqPacketBase : PacketBase {
  ReqPacketBase();

  // Adds every field to the object under its own name; an absent one as null.
  virtual void Write(nlohmann::json& json) const;

  std::string device;
  std::string device_id;
  std::string userversion;
  std::optional<std::string> signed_key;
  std::string access_token;  // Never logged.
  int order = 0;
  int zip = 0;  // 1 asks for a gzip-compressed reply.
};

struct ResPacketBase : PacketBase {
  // Throws when a list or block has another shape.
  virtual void Read(const nlohmann::json& json);

  int crypt_fail = 0;  // From 1 on, a reply that reports an error still reaches its handler.
  int network_result = 0;
  int order = 0;
  std::string originalJson;
};

// A block of a reply that says for itself whether the command worked.
struct PacketDataBase {
  static constexpr const char* ResultSuccess = "success";

  bool IsError() const { return result != ResultSuccess; }

  int error = 0;
  std::string result;
};

// A reply that is only worth handling when such a block is there and reports success.
class IPacketBaseError {
 public:
  virtual const PacketDataBase* ResultBlock() const = 0;
  bool IsError() const { return !ResultBlock() || ResultBlock()->IsError(); }

 protected:
  ~IPacketBaseError() = default;
};

// Gets null for a reply that does not parse. The record lasts until the handler returns.
template <class Response>
using NetReqCompleteHandler = Owned<const Response*>;

}  // namespace trellway
