/*
 * Builds the one set of services that a run uses, and moves it on with each Poll. The settings are
 * completed and their folders checked first, the members are built from them, and only then is the
 * object published as `current`, through which the free accessors at the end reach it. Before
 * that, and once the destructor has cleared it, they throw.
 */
#include "platform/platform.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/input.h"
#include "engine/time.h"
#include "platform/audio/speaker.h"
#include "platform/files.h"
#include "platform/pictures.h"

namespace trellway {
namespace {

// The most progress that a crash or a power cut can cost.
constexpr std::chrono::seconds kSaveInterval{2};

Platform* current = nullptr;

// "de_DE.UTF-8" gives "de_DE".
std::string DesktopLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view locale = value;
    const std::string code(locale.substr(0, locale.find_first_of(".@")));
    // Cutting at the dot turns "C.UTF-8" into "C", so it too counts as English.
    return code == "C" || code == "POSIX" ? "en" : code;
  }
  return "en";
}

Settings Completed(Settings settings, Platform::Mode mode) {
  if (current) throw std::logic_error("there is a platform already");
  // Has to come before dataDir gets its default: a data folder that the caller chose then serves
  // as the cache too, while leaving both empty gives the two default folders.
  if (settings.cacheDir.empty()) settings.cacheDir = settings.dataDir.empty() ? DefaultCacheDir() : settings.dataDir;
  if (settings.dataDir.empty()) settings.dataDir = DefaultDataDir();
  if (settings.assetDir.empty()) settings.assetDir = DefaultAssetDir();
  if (settings.language.empty()) settings.language = mode == Platform::Mode::Windowed ? DesktopLanguage() : "en";
  EnsureReadableFolder(settings.assetDir);
  EnsureWritableFolder(settings.dataDir);
  EnsureWritableFolder(settings.cacheDir);
  return settings;
}

}  // namespace

// Members are built in the header's order, not this list's; `log`, `prefs`, `sound` and `http`
// read `settings`, so it must stay declared before them.
Platform::Platform(Settings given, Mode mode)
    : mode(mode),
      settings(Completed(std::move(given), mode)),
      log(settings.logLevel),
      prefs(settings.dataDir),
      sound(settings.assetDir / "audio", mode == Mode::Windowed ? Speaker::Open(settings.assetDir / "audio") : nullptr),
      http(settings.caFile) {
  LoadSpriteTable(settings.assetDir / "art");
  http.isOffline = [this] { return reachability.IsOffline(); };
  Input::SetClipboardSource([this] { return device.ClipboardText(); });
  current = this;
}

Platform::~Platform() {
  // The source captures `this` and reads `device`, so it goes before the members are destroyed.
  Input::SetClipboardSource({});
  current = nullptr;
}

Platform& Platform::Current() {
  if (!current) throw std::logic_error("there is no platform");
  return *current;
}

void Platform::Poll() {
  // Between frames the game's keys agree with each other.
  if (const auto now = std::chrono::steady_clock::now(); now - lastSaved >= kSaveInterval) {
    prefs.Save();
    lastSaved = now;
  }
  // Waiting before http.Poll lets loopback answers be delivered in this same call, however long
  // they took, so that headless runs repeat.
  if (mode == Mode::Headless) http.WaitForLoopback();
  replies.Update(Time::UnscaledDeltaTime());
  http.Poll();
  sound.Update(Time::UnscaledDeltaTime());
  console.Update();
}

void Platform::SetPaused(bool paused) {
  sound.SetPaused(paused);
  if (paused) prefs.Save();
}

// Held replies do not count, since a caller that polls until all is idle would otherwise wait for
// as long as they are held.
bool Platform::IsIdle() const { return replies.IsIdle() && (http.IsIdle() || http.holdReplies); }

const Settings& GetSettings() { return Platform::Current().settings; }
Preferences& Prefs() { return Platform::Current().prefs; }
SoundManager& Sound() { return Platform::Current().sound; }
HttpClient& Http() { return Platform::Current().http; }
ReachabilityService& Reachability() { return Platform::Current().reachability; }
StoreService& Store() { return Platform::Current().store; }
AdService& Ads() { return Platform::Current().ads; }
SocialService& Social() { return Platform::Current().social; }
AttributionService& Attribution() { return Platform::Current().attribution; }
DeviceService& Device() { return Platform::Current().device; }
DebugConsoleService& DebugConsole() { return Platform::Current().console; }

}  // namespace trellway
