/*
 * Keeps each sent command in inFlight under its CommandKey until a reply or a stop takes it out. A
 * finished reply completes one command, while a failed one, or being offline, abandons them all.
 */
#include "data/net/network_manager.h"

#include <ranges>

#include "data/net/web_command.h"
#include "engine/diagnostics/log.h"
#include "services/device/irv_manager.h"
#include "services/voskel_game_settings.h"

namespace trellway {

NetworkManager::NetworkManager()
    : URL(VoskelGameSettings::GameServerURL()), MapToolURL(VoskelGameSettings::GameServerURL()) {}

NetworkManager::~NetworkManager() = default;

void NetworkManager::StartNetwork(std::unique_ptr<WebCommandBase> cmd) {
  // Set before the push, because an offline push calls StopNetwork, which must leave it false.
  IsConnecting = true;
  PushWebCommand(std::move(cmd));
}

void NetworkManager::PushWebCommand(std::unique_ptr<WebCommandBase> cmd) {
  const int key = cmd->CommandKey;
  // Stored before the offline test, so that StopNetwork abandons this command too.
  const WebCommandBase& command = *(inFlight[key] = std::move(cmd));
  if (IRVManager::IsOffline()) {
    StopNetwork();
    return;
  }
  Http().Send(command.Pack(), {this, [this, key](const HttpReply& reply) { OnReply(key, reply); }});
}

void NetworkManager::StopNetwork() {
  IsConnecting = false;
  // The map is emptied first, so a handler that starts a new command does not disturb the loop.
  const auto abandoned = std::exchange(inFlight, {});
  for (const auto& command : abandoned | std::views::values) command->OnAbandoned();
}

void NetworkManager::OnReply(int commandKey, const HttpReply& reply) {
  const auto waiting = inFlight.find(commandKey);
  // The command was abandoned before its reply came.
  if (waiting == inFlight.end()) return;
  if (!reply.IsFinished()) {
    LogInfo("{} got no reply: {}", waiting->second->SubUrl, reply.error);
    StopNetwork();
    return;
  }
  // Taken out before Complete, so a handler that stops the network cannot destroy or abandon the
  // command it is running in.
  const std::unique_ptr<WebCommandBase> command = std::move(inFlight.extract(waiting).mapped());
  command->UnPack(reply.body);
  command->Complete();
}

}  // namespace trellway
