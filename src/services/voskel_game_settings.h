// What sets this title apart from the rest of its family: its ids in the stores and its server.
#pragma once

#include <string>

#include "platform/settings.h"

namespace trellway {

struct VoskelGameSettings {
  static const std::string& BundleName() { return GetSettings().bundleName; }
  static const std::string& iOSAppID() { return GetSettings().iosAppId; }
  static const std::string& amazonUrlID() { return GetSettings().amazonUrlId; }
  // Ends in "/wex_bury/"; empty when there is no server.
  static const std::string& GameServerURL() { return GetSettings().gameServerUrl; }
  // The title code, four capital letters.
  static const std::string& LuCrossPromotionAppID() { return GetSettings().crossPromotionAppId; }
};

}  // namespace trellway
