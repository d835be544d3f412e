// The debug console's button for sending the log to the team's chat.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/settings.h"

namespace trellway {

class Text;

class SRLogSendToJandi : public Component {
 public:
  // No message format has been agreed with the webhook, so nothing is posted.
  void OnPressSendToJandi() {}

  std::string url = GetSettings().webhookUrl;  // Holds the webhook's token: never log it.
  Ref<Text> LogString;
};

}  // namespace trellway
