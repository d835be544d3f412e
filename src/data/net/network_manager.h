// Posts commands to the game server. There is no queue and no retry: one failure abandons every command in flight.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/singleton.h"
#include "platform/http.h"

namespace trellway {

class WebCommandBase;

enum class URLList { Dev = 0, Release = 1 };

class NetworkManager : public MonoSingleton<NetworkManager> {
 public:
  NetworkManager();
  ~NetworkManager() override;

  void PushWebCommand(std::unique_ptr<WebCommandBase> cmd);
  void StartNetwork(std::unique_ptr<WebCommandBase> cmd);
  // Abandons every command. Their requests may still reach the server, but their replies are ignored.
  void StopNetwork();
  std::string GetPacketKey() const { return EncryptOn ? packetKey : std::string(); }
  void SyncUserDataToServer() { syncToServer = true; }

  URLList ConnectURL = URLList::Dev;  // Both use the same game server; the asset hosts differ.
  std::string URL;                    // Empty when there is no server.
  std::string MapToolURL;
  bool IsConnecting = false;
  bool syncToServer = false;

 private:
  void OnReply(int commandKey, const HttpReply& reply);

  std::map<int, std::unique_ptr<WebCommandBase>> inFlight;
  std::string packetKey;
  bool EncryptOn = false;
};

}  // namespace trellway
