// The game's desktop window: it shows draw lists, feeds Input, and paces the frames.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/math.h"

namespace trellway {

struct DrawList;

class Window {
 public:
  struct Status {
    bool closing = false;     // The close button, since the last look: the game may ask first.
    bool terminated = false;  // SIGTERM or SIGINT.
    bool minimised = false;
  };

  // Opens as large as the desktop allows, up to `screenSize`. Throws std::runtime_error with one clear line when there
  // is no display.
  Window(const std::string& title, const Vec2& screenSize, const std::filesystem::path& assetDir);
  ~Window();

  // Posts the pointer and key events that have come to Input.
  Status PumpEvents();

  // Scales the frame to fit, between black bars.
  void Present(const DrawList& list);

  // Sleeps until the next frame is due. Returns the seconds that it should cover: exactly one period while the machine
  // keeps up, and never more than a tenth.
  double WaitForNextFrame(int framesPerSecond);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace trellway
