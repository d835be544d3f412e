// What the editor's canvas and panels share: the board being edited, quiet ways to fill widgets, and its alarms.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/event.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "level/map_data.h"

namespace trellway {

// The editor's red: of whatever is chosen, locked or does not add up.
constexpr Color kEditorRed = Color::Hex(0xff4a55);
constexpr double kUnusedAlpha = 0.2;
constexpr int kFullPercent = 100;

inline MapBoardData& EditedBoard() { return *MapData::main->CurrentMapBoardData(); }

// The modes whose levels keep more than one sub-board.
constexpr bool HasSubBoards(GoalTarget mode) { return mode == GoalTarget::Trellway || mode == GoalTarget::Digging; }

// These show a value without telling the widget's listeners, so that looking at a level never edits it.
void ShowChoice(Dropdown* list, int index);
// Leaves alone a field that is being typed into.
void ShowText(InputField* field, std::string text);
inline void ShowNumber(InputField* field, int number) { ShowText(field, std::to_string(number)); }

// A picture that lets the pointer through.
Image* AddDecal(Object* parent, const Sprite& sprite, const Vec2& position, const Vec2& size, Color tint = kWhite);
void DestroyChildren(const Object* parent);

// A plus or minus button is named by its row's digit and then "L" for minus or another letter for plus.
struct StepButton {
  explicit StepButton(std::string_view name) : row(name.at(0) - '0'), step(name.at(1) == 'L' ? -1 : 1) {}

  int row;
  int step;
};

// Also takes the loading veil away.
void ShowEditorError(const std::string& message);
class Popup;
Popup* AskEditor(const std::string& title, const std::string& question, Owned<> onYes);

// Opens the support host's list of the levels that use an item.
void OpenSearchPage(std::string_view searchType, std::string_view itemName);

}  // namespace trellway
