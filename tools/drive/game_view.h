// What the driver can see of the running game: its widgets, its board and whether it is waiting for the player.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "level/board_position.h"

namespace trellway {

class Object;
class Slot;

struct WidgetView {
  Object* object = nullptr;
  std::string name;
  std::string text;
  Rect rect;
  bool enabled = false;  // A tap would reach it and be taken; never so for a plain text.
};

// Every button, field and text in view, in tree order.
std::vector<WidgetView> VisibleWidgets();
// A point at which a tap would reach this widget and be taken.
std::optional<Vec2> TapPoint(const Object* widget);

// The popups' type names, bottom to top.
std::vector<std::string> OpenPopupNames();
std::string SceneName();

bool IsInLevel();
// A swap would be taken.
bool IsBoardReady();
// A swap would be taken, and nothing is left that the player would watch first: goal items in flight, the level's
// opening, a change of board.
bool IsBoardAtRest();
// The end bonus goes on only until the player taps to skip it, and its last passes have changed nothing.
bool IsEndBonusIdle();
// The next tap on the board would go to a booster.
bool IsBoosterArmed();
bool IsWaitingForPlayer();

enum class PlayResult { None, Won, Lost };
PlayResult CurrentResult();

struct CellView {
  std::string chip;   // Its code in the level format.
  std::string block;  // The kind it was built as.
  int hp = 0;
  int rock = 0;
  bool jelly = false;
  bool milk = false;
};

// Whether a chip that falls straight on from this cell, through tunnels too, meets a drop end.
bool LeadsToDropEnd(const Slot* cell);
// Baskets and crackers whose way down passes no drop end: only a slide sideways could still deliver them.
int StuckDeliveries();

// None where the board has no cell.
std::optional<CellView> ViewOfCell(BoardPosition cell);
Vec2 CellOnScreen(BoardPosition cell);

// What is wrong with a board that is still; empty when all is well.
std::vector<std::string> CheckBoard();
// The names of the holds that keep the level's busy counts raised, such as "swap" or "2 falling chip"; or "none".
std::string HoldsTaken();

}  // namespace trellway
