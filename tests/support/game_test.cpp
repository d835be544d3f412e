/*
 * Runs the whole game for a test and turns what it shows into text that is easy to compare. The
 * driver is made the first time Game() is called, and the play actions go through it and then
 * settle, so that a check made next does not look at a move half done. Board(), TextOf() and
 * Shows() read the live game through the view functions instead, so they need a game that has
 * started.
 */
#include "support/game_test.h"

#include <map>
#include <ranges>

#include "board/board_geometry.h"
#include "engine/diagnostics/failure.h"
#include "engine/diagnostics/log.h"
#include "shell/popups/popup_manager.h"

namespace trellway {
namespace {

constexpr double kWidgetPatience = 10;

std::string DrawCell(BoardPosition position) {
  const auto cell = ViewOfCell(position);
  if (!cell) return "#";
  const std::string& code = cell->chip;
  if (code.empty()) return cell->block.empty() ? "." : "X";
  if (code == "N0W") return "W";
  if (code == "N0L") return "C";
  // "N3H" becomes "YH": the digit 3 picks the letter at index 2 and the bomb suffix is kept. Codes
  // with the digit 0 have no colour letter, and a code of any other form is returned as it is.
  const bool hasColor = code.size() >= 2 && code[0] == 'N' && code[1] >= '1' && code[1] <= '6';
  return hasColor ? std::string_view("ROYGBP").at(code[1] - '1') + code.substr(2) : code;
}

}  // namespace

GameTest::GameTest() {
  options.settings.dataDir = dataFolder.Path();
  options.server = GameOptions::kNoServer;
}

void GameTest::TearDown() { Quit(); }

Driver& GameTest::Game() {
  if (!driver) {
    driver = std::make_unique<Driver>(options);
    // Emptied once the first driver has been made from them, so a later one built from the same
    // options has none to write.
    options.prefs.clear();
  }
  return *driver;
}

void GameTest::Quit() {
  if (!driver) return;
  // The driver goes before the count is read, so failures during shutdown are caught too. A test
  // that never started the game returns above without this check.
  driver.reset();
  EXPECT_EQ(FailureCount(), 0) << "the game counted failures; see the log above";
}

Driver& GameTest::Restart() {
  Quit();
  return Game();
}

void GameTest::OpenLobby() {
  Settle();
  if (OpenPopupNames().empty()) return;
  PopupManager::Instance()->CloseAllPopup();
  Settle();
}

void GameTest::Play(const LevelBuilder& level) {
  Game().LoadLevels(level.Json());
  Game().Play(level.LevelRecord().gid);
}

void GameTest::Swap(BoardPosition from, BoardPosition to) {
  Game().Swap(from, to);
  Settle();
}

void GameTest::TapCell(BoardPosition cell) {
  Game().TapCell(cell);
  Settle();
}

void GameTest::Tap(std::string_view name) {
  Game().WaitUntil([&] { return Game().CanTap(name); }, kWidgetPatience);
  Game().Tap(name);
  Settle();
}

std::vector<std::string> GameTest::Board() {
  BoardPosition extent{0, 0};
  for (const BoardPosition cell : kAllPositions) {
    // Each axis grows on its own: cells at (4, 0) and (1, 6) alone give five columns and seven
    // rows, with "#" in the gaps.
    if (ViewOfCell(cell)) extent = {std::max(extent.x, cell.x), std::max(extent.y, cell.y)};
  }
  std::vector<std::string> rows;
  for (int y = extent.y; y >= 0; --y) {
    std::string& row = rows.emplace_back();
    for (int x = 0; x <= extent.x; ++x) row += (x == 0 ? "" : " ") + DrawCell({x, y});
  }
  return rows;
}

std::string GameTest::TextOf(std::string_view name) {
  const std::vector<WidgetView> widgets = VisibleWidgets();
  // The search runs from the back, so the last of several widgets with the same name wins.
  const auto found = std::ranges::find(widgets.rbegin(), widgets.rend(), name, &WidgetView::name);
  if (found != widgets.rend()) return found->text;
  ADD_FAILURE() << "no widget named " << name << " is shown";
  return {};
}

bool GameTest::Shows(std::string_view text) {
  return std::ranges::any_of(VisibleWidgets(),
                             [text](const WidgetView& widget) { return widget.text.find(text) != std::string::npos; });
}

}  // namespace trellway
