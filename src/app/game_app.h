// GameApp: one run of the whole game, with its platform, its local server and its world. Its owner steps it.
#pragma once

#include <memory>

#include "app/game_options.h"
#include "engine/draw/draw_list.h"
#include "engine/scene/world.h"
#include "platform/platform.h"

namespace trellway {

class LocalServer;

class GameApp {
 public:
  // Makes the first scene, which starts with the first step. A headless run's clock moves only with its frames.
  // Throws std::runtime_error with one clear line.
  GameApp(const GameOptions& options, Platform::Mode mode);
  // Quits cleanly.
  ~GameApp();

  void Step(double seconds);
  const DrawList& Draw();
  void SetPaused(bool isPaused);
  // Moves the calendar on with no frames, as a pause does.
  void SkipTime(TimeSpan span) { clockShift += span; }
  bool IsQuitRequested() const { return world.IsQuitRequested(); }
  // The window's close button: false when the game asks the player first, as the editor does over unsaved edits.
  bool MayClose();

  // The server inside this process, or null.
  LocalServer* Server() const { return server.get(); }

 private:
  void StartClock(const GameOptions& options);
  void ChooseServer(const GameOptions& options);

  // Declared before the platform, so that it is still there while the last requests are being dropped.
  std::unique_ptr<LocalServer> server;
  Platform platform;
  World world;
  DrawList drawList;
  TimeSpan clockShift{};
  bool paused = false;
};

}  // namespace trellway
