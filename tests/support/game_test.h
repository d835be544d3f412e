// GameTest: the fixture of every test that plays the whole game. It fails on any counted failure, the driver's board
// check included.
//
//   TEST_F(MatchTest, ThreeInARowAreCrushed) {
//     Play(LevelBuilder({"R R G R", "B G B B"}).Goal("N1", 9));
//     Swap({3, 1}, {2, 1});
//     EXPECT_THAT(Board(), ElementsAre(". . . G", "B G B B"));
//   }
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "drive/game_view.h"
#include "platform/files.h"
#include "support/level_builder.h"

namespace trellway {

class GameTest : public testing::Test {
 protected:
  GameTest();
  void TearDown() override;

  // The game starts, from `options`, when this is first used; no frame has run then.
  Driver& Game();
  // Quits and starts again on the same data folder. `options.prefs` are written only for the first start.
  Driver& Restart();
  void Quit();
  // Runs the game with the local server, which Game().App().Server() then reaches. Call it before the start.
  void UseLocalServer() { options.server.clear(); }

  // Settles in the lobby and closes whatever popups greet the player.
  void OpenLobby();
  // Loads this level alone, starts it and settles.
  void Play(const LevelBuilder& level);
  // These three settle afterwards; Game() has the forms that do not. Tap first gives its widget time to appear.
  void Swap(BoardPosition from, BoardPosition to);
  void TapCell(BoardPosition cell);
  void Tap(std::string_view name);
  void Settle() { Game().Settle(); }
  void Wait(double seconds) { Game().Wait(seconds); }

  // The live board as LevelBuilder draws it, top row first and cut to the cells there are. A cell with a block and
  // no chip is "X".
  static std::vector<std::string> Board();
  static CellView Cell(int x, int y) { return ViewOfCell({x, y}).value(); }
  // The text of the topmost visible widget of that name; the test fails when there is none.
  static std::string TextOf(std::string_view name);
  // Whether any visible text contains this.
  static bool Shows(std::string_view text);

  TemporaryFolder dataFolder;
  // With no server, seed 1 and a fresh save unless changed.
  GameOptions options;

 private:
  std::unique_ptr<Driver> driver;
};

}  // namespace trellway
