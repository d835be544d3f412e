// Platform: everything outside the engine that one run of the game talks to.
#pragma once

#include <chrono>
#include <string>

#include "platform/audio/sound_manager.h"
#include "platform/http.h"
#include "platform/log_output.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/standins/ad_standin.h"
#include "platform/standins/attribution_standin.h"
#include "platform/standins/console_standin.h"
#include "platform/standins/device_standin.h"
#include "platform/standins/reachability_standin.h"
#include "platform/standins/social_standin.h"
#include "platform/standins/store_standin.h"

namespace trellway {

// There is one at a time, made before the world and ended after it. The app and tests use this class; game code uses
// the accessor in each service's own header: GetSettings(), Prefs(), Sound(), Http(), Store() and so on.
class Platform {
 public:
  // A headless run is silent, leaves the desktop alone, and repeats exactly.
  enum class Mode { Windowed, Headless };

  // Also loads the sprite table. Throws std::runtime_error with one clear line when the data folder is unwritable.
  Platform(Settings given, Mode mode);
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;
  ~Platform();

  static Platform& Current();

  // Delivers the replies that are due; World::Step's `deliverReplies`. Headless, it first waits for loopback requests.
  void Poll();
  void SetPaused(bool paused);

  // Whether no reply is on its way.
  bool IsIdle() const;

  const Mode mode;
  Settings settings;
  LogOutput log;
  Preferences prefs;
  SoundManager sound;
  HttpClient http;

  ReplyQueue replies;
  ReachabilityStandin reachability{replies};
  StoreStandin store{replies, reachability, settings.dataDir};
  AdStandin ads{replies, reachability};
  SocialStandin social{replies, reachability, settings.dataDir};
  AttributionStandin attribution;
  DeviceStandin device{replies, settings, mode == Mode::Windowed};
  ConsoleStandin console{log, settings.dataDir};

 private:
  std::chrono::steady_clock::time_point lastSaved = std::chrono::steady_clock::now();
};

}  // namespace trellway
