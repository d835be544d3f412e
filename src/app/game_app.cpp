/*
 * Builds one run of the game and then passes frames, pauses and close requests on to the world and
 * the platform. The constructor stores the preferences, moves old cache files, settles the server,
 * sets the clock source and registers the templates, and last of all instantiates the first
 * template. The clock source reads clockShift through a pointer to this app at each call, so a
 * change to the shift shows at once, and the destructor has to take the source back.
 */
#include "app/game_app.h"

#include <ctime>
#include <functional>
#include <random>

#include "data/cache/local_data_manager.h"
#include "data/resources/bundle_manager.h"
#include "editor/map_tool_manager.h"
#include "engine/engine.h"
#include "platform/files.h"
#include "server/local_server.h"
#include "services/picture_cache.h"
#include "templates/templates.h"

namespace trellway {
namespace {

namespace chrono = std::chrono;

// A headless run with no options of its own is always the same one, on a day outside every season.
constexpr std::uint64_t kHeadlessSeed = 1;
constexpr DateTime kHeadlessStart = chrono::sys_days(chrono::June / 15 / 2026) + chrono::hours(12);

constexpr std::string_view kServerPath = "/wex_bury";

// The test is for presence, so a given seed of 0 is used like any other.
std::uint64_t SeedOf(const GameOptions& options, Platform::Mode mode) {
  if (options.seed) return *options.seed;
  return mode == Platform::Mode::Headless ? kHeadlessSeed : std::random_device()();
}

DateTime SystemNow() { return chrono::floor<TimeSpan>(chrono::system_clock::now()); }

// The offset is worked out for the moment asked about, not for today, so summer time is followed:
// a zone can give 3600 for a January date and 7200 for a July one. If the conversion fails, local
// time is UTC.
TimeSpan SystemZoneOffset(DateTime utc) {
  const std::time_t moment = chrono::floor<chrono::seconds>(utc).time_since_epoch().count();
  std::tm local{};
  return chrono::seconds(localtime_r(&moment, &local) ? local.tm_gmtoff : 0);
}

// What an earlier version kept beside the save and is now in the cache folder.
bool IsDownloadedCache(std::string_view name) {
  return LocalDataManager::IsTableCacheName(name) || PictureCache::Accepts(name) ||
         name == BundleManager::LocalManifestFileName || name == BundleManager::BundleFolder;
}

// The address as given, with or without the server's own path.
std::string_view OriginOf(std::string_view address) {
  // The slash has to go first, or the path behind it would not be found at the end:
  // "HOST/wex_bury/" becomes "HOST/wex_bury" and then "HOST". The result is a view into the
  // argument and lives no longer than that text.
  if (address.ends_with('/')) address.remove_suffix(1);
  if (address.ends_with(kServerPath)) address.remove_suffix(kServerPath.size());
  return address;
}

}  // namespace

GameApp::GameApp(const GameOptions& options, Platform::Mode mode)
    : platform(options.settings, mode), world(SeedOf(options, mode)) {
  for (const auto& [key, value] : options.prefs) platform.prefs.Set(key, value);
  // With one folder for both there is nothing to move.
  if (platform.settings.cacheDir != platform.settings.dataDir) {
    MoveFiles(platform.settings.dataDir, platform.settings.cacheDir, IsDownloadedCache);
  }
  ChooseServer(options);
  StartClock(options);
  RegisterAllTemplates();
  // The editor wins if both options are set.
  Instantiate(options.editor ? "MapTool" : options.testTool ? "LevelTestTool" : "FirstLoad");
}

GameApp::~GameApp() {
  // The world quits while the clock still has its source. The source holds a pointer to this app,
  // so it must be gone before the members are.
  world.Quit();
  Clock::SetSource({});
}

void GameApp::StartClock(const GameOptions& options) {
  std::function<TimeSpan(DateTime)> zoneOffset;
  if (options.zone) {
    zoneOffset = [offset = *options.zone](DateTime) { return offset; };
  } else if (platform.mode != Platform::Mode::Headless) {
    zoneOffset = SystemZoneOffset;
  }
  if (platform.mode == Platform::Mode::Headless) {
    // Here the shift is the whole start time and frame time is added to it: after 90 seconds of
    // frames, a run begun at 12:00:00 reads 12:01:30.
    clockShift = options.now.value_or(kHeadlessStart).time_since_epoch();
    Clock::SetSource({[this] {
                        return DateTime(clockShift +
                                        chrono::round<TimeSpan>(chrono::duration<double>(Time::UnscaledNow())));
                      },
                      zoneOffset});
  } else {
    // Here the shift is the distance from the system's clock, which keeps running: a start at
    // 18:00 asked for at 10:00 gives 8 hours, and an hour later the game reads 19:00.
    if (options.now) clockShift = *options.now - SystemNow();
    Clock::SetSource({[this] { return SystemNow() + clockShift; }, zoneOffset});
  }
}

void GameApp::ChooseServer(const GameOptions& options) {
  Settings& settings = platform.settings;
  // "off" clears even an address from the settings file, and a given address replaces it. The
  // local server starts only when neither source names one.
  if (options.server == GameOptions::kNoServer) {
    settings.gameServerUrl.clear();
  } else if (!options.server.empty()) {
    settings.UseLocalServer(OriginOf(options.server));
  } else if (settings.gameServerUrl.empty()) {
    try {
      server = std::make_unique<LocalServer>(LocalServerOptions{
          .dataDir = settings.dataDir, .seedDir = settings.assetDir / "seed", .allowEdit = options.editor});
      server->Start();
      settings.UseLocalServer(server->Origin());
    } catch (const std::runtime_error& error) {
      LogError("Playing without the local server: {}", error.what());
      // Dropping the server makes Server() return null, and the address stays empty unless it was
      // already set.
      server.reset();
    }
  }
}

bool GameApp::MayClose() {
  MapToolManager* editor = MapToolManager::Existing();
  return !editor || editor->MayClose();
}

void GameApp::Step(double seconds) {
  world.Step(seconds, [this] { platform.Poll(); });
}

const DrawList& GameApp::Draw() {
  // The list is a member that is used again for each frame, so the returned reference shows the
  // latest Draw.
  world.Draw(drawList);
  return drawList;
}

void GameApp::SetPaused(bool isPaused) {
  // The window loop calls this on every pass, so just a real change goes further.
  if (std::exchange(paused, isPaused) == isPaused) return;
  world.SetPaused(paused);
  platform.SetPaused(paused);
}

}  // namespace trellway
