/*
 * Runs the game headless and decides when it has come to rest. Wait, WaitUntil and Settle are
 * built on Step and run frames until a condition or a deadline is met, while Pause adds a jump in
 * time between two changes of the paused state.
 */
#include "drive/driver.h"

#include <tuple>

#include <fmt/format.h>

#include "app/game_app.h"
#include "drive/game_view.h"
#include "engine/engine.h"
#include "platform/files.h"
#include "platform/video/screenshot.h"
#include "session/game_main.h"
#include "shell/popups/popup_manager.h"

namespace trellway {
namespace {

constexpr double kIdleSeconds = 1;

// Changes whenever something has happened that the player would want to look at first.
std::tuple<const Popup*, int, int> Happenings() {
  const GameMain* game = GameMain::main;
  return {PopupManager::Instance()->CurrentPopup, game ? game->eventCount : 0, game ? game->Score() : 0};
}

std::string DescribeStall() {
  std::string text = fmt::format("scene {}, popups [{}]", SceneName(), fmt::join(OpenPopupNames(), ", "));
  if (!IsInLevel()) return text;
  const GameMain& game = *GameMain::main;
  return fmt::format("{}, playing {}, turn over {}, result {}, goal items in flight {}, holds taken: {}; {}", text,
                     game.isPlaying, game.isTurnResultEnd, game.isGameResult, int{game.throwingCollectItemCount},
                     HoldsTaken(), fmt::join(CheckBoard(), "; "));
}

}  // namespace

// The complement gives the driver's choices a seed other than the run's own, yet a repeatable one;
// a missing seed counts as 0.
Driver::Driver(GameOptions options) : chance(~options.seed.value_or(0)) {
  if (options.settings.dataDir.empty()) {
    temporaryData = std::make_unique<TemporaryFolder>();
    options.settings.dataDir = temporaryData->Path();
  }
  app = std::make_unique<GameApp>(options, Platform::Mode::Headless);
}

// Defined here because the unique_ptr members need their types complete.
Driver::~Driver() = default;

void Driver::Step() { app->Step(1.0 / Time::TargetFrameRate()); }

void Driver::Wait(double seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
  // The condition is tested before any frame, so a limit of 0 runs none. The tolerance keeps
  // rounding in the summed frame times from costing an extra frame.
  const double deadline = Time::UnscaledNow() + limitSeconds - kTimeTolerance;
  while (!condition()) {
    if (Time::UnscaledNow() >= deadline) return false;
    Step();
  }
  return true;
}

void Driver::Settle() {
  double idleSince = Time::UnscaledNow();
  auto seen = Happenings();
  const bool settled = WaitUntil([&] {
    // The idle second starts over when the popup, event count or score changes or the game is
    // busy: if a popup opens 0.6 seconds in, the wait ends no sooner than 1.6.
    if (std::exchange(seen, Happenings()) != Happenings() || !IsWaitingForPlayer()) idleSince = Time::UnscaledNow();
    return Time::UnscaledNow() - idleSince >= kIdleSeconds - kTimeTolerance;
  });
  if (!settled) throw DriverError("the game did not settle: " + DescribeStall());
  if (!IsBoardAtRest()) return;
  for (const std::string& fault : CheckBoard()) ReportFailure("board check: " + fault);
}

void Driver::Pause(TimeSpan length) {
  app->SetPaused(true);
  app->SkipTime(length);
  app->SetPaused(false);
  Step();
}

void Driver::Shot(const std::filesystem::path& file) {
  Screenshot::Take(app->Draw(), GetSettings().assetDir).SavePng(file);
}

}  // namespace trellway
