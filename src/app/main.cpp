// trellway: the game in a desktop window.
#include <cstdlib>

#include "app/game_app.h"
#include "engine/diagnostics/log.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "platform/video/window.h"

namespace trellway {
namespace {

// How often a minimised game looks whether it is back.
constexpr int kPausedFrameRate = 10;

// The game is made before the window, which takes its size and asset folder from what is set by
// then. Going out of scope, the window is destroyed first.
void Run(const GameOptions& options) {
  GameApp game(options, Platform::Mode::Windowed);
  const char* title = options.editor ? "Trellway level editor" : options.testTool ? "Trellway level test" : "Trellway";
  Window window(title, Screen::Size(), GetSettings().assetDir);
  // No frame has been timed yet, so the first step gets the nominal length, such as 1/60 of a
  // second at 60 frames a second.
  double seconds = 1.0 / Time::TargetFrameRate();
  while (!game.IsQuitRequested()) {
    const Window::Status status = window.PumpEvents();
    // Termination ends the loop without asking. When MayClose refuses, the loop goes on, and the
    // game can still end it through IsQuitRequested.
    if (status.terminated || (status.closing && game.MayClose())) break;
    game.SetPaused(status.minimised);
    // A minimised game is neither stepped nor drawn.
    if (!status.minimised) {
      game.Step(seconds);
      window.Present(game.Draw());
    }
    seconds = window.WaitForNextFrame(status.minimised ? kPausedFrameRate : Time::TargetFrameRate());
  }
}

}  // namespace
}  // namespace trellway

int main(int argc, char** argv) {
  try {
    // Printed help gives no options and still counts as success.
    if (const auto options = trellway::ParseCommandLine(trellway::Program::Game, argc, argv)) trellway::Run(*options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "trellway: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
