// The whole game against its speed and memory targets. Each measurement wants a process of its own, and is named on
// the command line.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>

#include <fmt/format.h>
#include <time.h>
#include <unistd.h>

#include "app/game_app.h"
#include "data/server_data_table.h"
#include "drive/driver.h"
#include "drive/game_view.h"
#include "engine/engine.h"
#include "engine/screen.h"
#include "platform/files.h"
#include "platform/video/window.h"
#include "shell/popups/popup_manager.h"
#include "support/level_builder.h"

namespace trellway {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kMixRepeats = 5;
constexpr int kIdleFrames = 150;
constexpr int kLobbyFramesForMemory = 150;
constexpr int kLevelsForMemory = 200;
constexpr int kLevelsPerMemoryReading = 50;
constexpr int kLevelsForSpeed = 60;

template <class Work>
double TimeOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return Milliseconds(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, so sorting leaves the caller's samples in order. The index is rounded down: of 750
// samples, the 99th percentile is the one at 741. There must be at least one sample, as the size
// less one would wrap around.
double Percentile(std::vector<double> samples, double fraction) {
  std::ranges::sort(samples);
  return samples[static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1))];
}

// By the kernel's own clock, so that loading the libraries counts.
double SecondsSinceProcessStart() {
  // This field holds the start time in clock ticks since boot, and uptime is in seconds since
  // boot. A start at 100020 ticks, with 100 to the second, and an uptime of 1000.50 give 0.30 s.
  // Fields are split at spaces, so the program's own name, which is one of them, must not contain
  // any.
  constexpr int kStartTimeField = 22;
  std::ifstream stat("/proc/self/stat");
  std::string field;
  for (int i = 0; i < kStartTimeField; ++i) stat >> field;
  double uptime = 0;
  std::ifstream("/proc/uptime") >> uptime;
  return uptime - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A figure of /proc/self/status, such as "VmRSS:".
double Megabytes(const std::string& name) {
  std::ifstream status("/proc/self/status");
  // Skips words until the name, after which comes the figure in kilobytes. If the name never turns
  // up, the stream has failed by then and the result is 0.
  for (std::string word; status >> word && word != name;) {
  }
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

Window OpenWindow() { return {"Trellway bench", Screen::Size(), GetSettings().assetDir}; }

// Levels count from 1: play 0 is level 1, and after the last level it starts over.
int LevelOfPlay(int play) { return play % ServerDataTable::MAX_LEVEL + 1; }

void MeasureStart() {
  // An empty data folder makes this a first start. Declared before the game, it is removed only
  // after the game is gone.
  const TemporaryFolder data;
  GameOptions options;
  options.settings.dataDir = data.Path();
  GameApp game(options, Platform::Mode::Windowed);
  Window window = OpenWindow();
  // The scene is checked after the frame is presented, so the time printed includes showing the
  // first lobby frame.
  do {
    game.Step(window.WaitForNextFrame(Time::TargetFrameRate()));
    window.Present(game.Draw());
  } while (SceneName() != "Lobby");
  fmt::print("First start to the first lobby frame: {:.2f} s (target 0.3)\n", SecondsSinceProcessStart());
  // The daily spin opens over the lobby on a first start; its pages and pictures load in the frames after.
  for (int frame = 0; frame < kLobbyFramesForMemory; ++frame) {
    game.Step(window.WaitForNextFrame(Time::TargetFrameRate()));
    window.Present(game.Draw());
  }
  fmt::print("Peak memory, the lobby on a first start: {:.0f} MB (target 130)\n", Megabytes("VmHWM:"));
}

// The language of the lobby's texts, as `game-bench frames LANGUAGE` gives it.
std::string framesLanguage = "en";

void MeasureFrames() {
  GameOptions options;
  options.settings.language = framesLanguage;
  Driver driver(options);
  Window window = OpenWindow();
  // `begin` sets the scene without being timed, and `goesOn` says whether to take another frame.
  // Samples of all repeats are pooled before the percentiles are taken. At least one frame must be
  // measured, since Percentile needs a sample.
  const auto run = [&](const char* name, const std::function<void()>& begin, const std::function<bool(int)>& goesOn) {
    std::vector<double> logic;
    std::vector<double> whole;
    for (int repeat = 0; repeat < kMixRepeats; ++repeat) {
      begin();
      // One frame is drawn untimed, so that the first drawing of what `begin` brought in stays out
      // of the figures.
      window.Present(driver.App().Draw());
      for (int frame = 0; goesOn(frame); ++frame) {
        logic.push_back(TimeOf([&] { driver.Step(); }));
        // Logic and drawing are timed apart and added. There is no wait for the next frame here,
        // so the sum is work and not idling.
        whole.push_back(logic.back() + TimeOf([&] { window.Present(driver.App().Draw()); }));
      }
    }
    fmt::print(
        "{:<22} logic {:.2f} ms at the 99th percentile (target 1); whole frame {:.1f} ms median, {:.1f} ms at the "
        "99th (target 12)\n",
        name, Percentile(logic, 0.99), Percentile(whole, 0.5), Percentile(whole, 0.99));
  };

  run("Lobby:", [&] { driver.Settle(); }, [](int frame) { return frame < kIdleFrames; });
  for (const auto& [name, partner] : {std::pair{"Two rainbows:", "W"}, {"Rainbow and area bomb:", "RB"}}) {
    const auto mix = [&] {
      // Loaded afresh for each repeat, because the swap uses up the two pieces. The goal of 999 is
      // high enough that one mix doesn't finish the level.
      driver.LoadLevels(
          LevelBuilder::RandomBoard().Colors("ROYGB").Goal("N1", 999).Cell(4, 4, "W").Cell(5, 4, partner).Json());
      driver.Play(1);
      driver.Swap({4, 4}, {5, 4});
    };
    // Measures from the swap until the board accepts moves again.
    run(name, mix, [](int) { return !IsBoardReady(); });
  }
}

// The CPU of the whole process, the GL driver's threads included, while the real window shows the game at rest.
void MeasureIdle() {
  constexpr double kSettleSeconds = 2;
  constexpr double kMeasuredSeconds = 10;
  const auto processSeconds = [] {
    timespec now{};
    // This clock adds up the CPU time of all threads in the process, so it can run faster than the
    // wall clock.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
  };
  const auto measure = [&](const char* name, int target, const std::function<void(Driver&)>& prepare) {
    // Each state gets a game and a window of its own, so nothing carries over from the state
    // before.
    Driver driver({.server = GameOptions::kNoServer});
    Window window = OpenWindow();
    prepare(driver);
    const auto runFor = [&](double seconds) {
      const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
      while (std::chrono::steady_clock::now() < end) {
        window.PumpEvents();
        driver.Step();
        window.Present(driver.App().Draw());
        // Holds the loop to the game's frame rate. Without the wait it would run flat out and the
        // share of a core would say nothing about idling.
        window.WaitForNextFrame(Time::TargetFrameRate());
      }
    };
    // Start-up work dies down here, before the first reading is taken.
    runFor(kSettleSeconds);
    const double before = processSeconds();
    const auto start = std::chrono::steady_clock::now();
    runFor(kMeasuredSeconds);
    // The loop ends on a whole frame and so runs a little over. Dividing by the time really spent
    // keeps the share right: 0.8 s of CPU in 10 s is 8 %.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fmt::print("{:<32} {:.0f} % of one core (target {})\n", name, (processSeconds() - before) / wall * 100, target);
  };
  measure("Idle, the lobby at rest:", 8, [](Driver& driver) {
    driver.Settle();
    // The first Settle lets the popups of a first start open, so they are there to be closed. The
    // second lets the lobby come to rest again.
    PopupManager::Instance()->CloseAllPopup();
    driver.Settle();
  });
  measure("Idle, the daily spin open:", 50, [](Driver& driver) { driver.Settle(); });
  measure("Idle, a level waiting:", 10, [](Driver& driver) { driver.Play(1); });
}

void MeasureMemory() {
  Driver driver({});
  Window window = OpenWindow();
  const auto show = [&] { window.Present(driver.App().Draw()); };
  driver.Settle();
  show();
  std::vector<double> readings;
  for (int play = 0; play < kLevelsForMemory; ++play) {
    driver.Play(LevelOfPlay(play));
    // Drawing before and after the bot plays makes the readings include what only the picture
    // needs, such as textures.
    show();
    driver.Bot();
    show();
    // Read after 50, 100, 150 and 200 levels. Figures that keep rising point to memory that isn't
    // given back, which the peak alone can't show.
    if ((play + 1) % kLevelsPerMemoryReading == 0) readings.push_back(Megabytes("VmRSS:"));
  }
  fmt::print("Peak memory: {:.0f} MB (target 175); after each {} levels: {:.0f} MB\n", Megabytes("VmHWM:"),
             kLevelsPerMemoryReading, fmt::join(readings, ", "));
}

// Opens no window and draws nothing, so only the logic is timed.
void MeasureHeadlessSpeed() {
  Driver driver({.server = GameOptions::kNoServer});
  driver.Settle();
  const double milliseconds = TimeOf([&] {
    for (int play = 0; play < kLevelsForSpeed; ++play) {
      driver.Play(LevelOfPlay(play));
      driver.Bot();
    }
  });
  // Game seconds are turned into milliseconds and divided by the real ones: 1200 s of play in 2000
  // ms is 600 times real time.
  fmt::print("Headless play: {:.0f} times real time (target 500)\n", Time::UnscaledNow() * 1000 / milliseconds);
}

const std::map<std::string_view, void (*)()> kMeasurements{{"start", MeasureStart},
                                                           {"frames", MeasureFrames},
                                                           {"idle", MeasureIdle},
                                                           {"memory", MeasureMemory},
                                                           {"headless", MeasureHeadlessSpeed}};

}  // namespace
}  // namespace trellway

int main(int argc, char** argv) {
  const auto measurement = trellway::kMeasurements.find(argc >= 2 ? argv[1] : "");
  // Only "frames" takes a third word. The check against end() must come before the name is read,
  // as an unknown measurement has no entry to look at.
  const bool hasLanguage = argc == 3 && measurement != trellway::kMeasurements.end() && measurement->first == "frames";
  if (measurement == trellway::kMeasurements.end() || (argc != 2 && !hasLanguage)) {
    fmt::print(stderr, "usage: game-bench start|frames [LANGUAGE]|idle|memory|headless\n");
    return EXIT_FAILURE;
  }
  // Must be set before the call below, as MeasureFrames reads it when it starts its driver.
  if (hasLanguage) trellway::framesLanguage = argv[2];
  measurement->second();
  // The exit code reflects recorded failures. A missed target is only printed beside its figure
  // and doesn't fail the run.
  return trellway::FailureCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
