// Driver: plays the whole game with no window, on a virtual clock, through pointer and key events only.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/game_options.h"
#include "engine/input.h"
#include "engine/random.h"
#include "level/board_position.h"

namespace trellway {

class GameApp;
class Object;
class TemporaryFolder;

// Something that was asked of the driver cannot be done as the game stands.
class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Driver {
 public:
  static constexpr double kSettleLimit = 180;

  // No frame has run yet. Without a data folder, the run gets a temporary one.
  explicit Driver(GameOptions options);
  ~Driver();

  GameApp& App() const { return *app; }

  // ---- Time (driver.cpp)

  // One frame at the game's target rate.
  void Step();
  void Wait(double seconds);
  // Steps until the condition holds; false when it still does not after that long.
  bool WaitUntil(const std::function<bool()>& condition, double limitSeconds = kSettleLimit);
  // Runs until the game has waited for the player for a second, and then checks a board that is still.
  void Settle();
  // Minimises the game, lets that much time pass on the calendar, and restores it.
  void Pause(TimeSpan length);

  // ---- Input (driver_input.cpp). Points are in screen units from the bottom left.

  // Taps the widget on the object of that name; it must be in view, enabled and not covered.
  void Tap(std::string_view name);
  bool CanTap(std::string_view name) const;
  void Click(const Vec2& point, PointerButton button = PointerButton::Left);
  void Drag(const Vec2& from, const Vec2& to);
  void Wheel(const Vec2& point, double notches);
  void PressKey(Key key);
  void HoldKey(Key key, bool isDown);
  void Type(std::string text);
  // The window's close button. True when the game would end at once; otherwise it is asking the player first.
  bool Close();

  // ---- Levels (driver_play.cpp)

  // Replaces the level store with the records in the text {"game":[...],"map":[...]}.
  void LoadLevels(const std::string& json);
  // Starts the level as the lobby would and returns when its start message and tutorial are past, before it settles.
  void StartLevel(int gid);
  void Play(int gid);
  // Drags from one cell to its neighbour, and leaves the swap under way.
  void Swap(BoardPosition from, BoardPosition to);
  static Vec2 PointOfCell(BoardPosition cell);
  void TapCell(BoardPosition cell);
  void TapBooster(std::string_view kind);

  // ---- Players (bot.cpp, monkey.cpp)

  // Plays to the result, or that many moves. Returns the moves made.
  int Bot(std::optional<int> moves = std::nullopt);
  void Monkey(int actions);

  void Shot(const std::filesystem::path& file);

 private:
  void Send(InputEvent event);
  void FinishStartUp();
  void TapWidget(const Object* widget);
  void MonkeyAction();

  std::unique_ptr<TemporaryFolder> temporaryData;
  std::unique_ptr<GameApp> app;
  // The bot's and the monkey's own, so that their choices do not disturb the game's.
  RandomSource chance;
};

}  // namespace trellway
