// The builders of the editor's dark, close-set screen. Places are counted from the parent's top left, with y down.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editor/map_tool_manager.h"
#include "templates/kit/kit.h"

namespace trellway::editor_kit {

using kit::Hue;

constexpr Color kDesk = Color::Hex(0x211830);
constexpr Color kPanel = Color::Hex(0x382a4d);
constexpr Color kWell = Color::Hex(0x2a1f3c);
constexpr Color kTile = Color::Hex(0x5b4a78);
constexpr Color kSoftText = Color::Hex(0xc9bbdf);

constexpr Vec2 kPageSize{716, 712};
constexpr double kMargin = 16;
constexpr double kInnerWidth = kPageSize.x - 2 * kMargin;
constexpr Vec2 kItemPitch{76, 88};
constexpr double kControlHeight = 38;

struct Area {
  Vec2 Size() const { return {width, height}; }

  double x;
  double y;
  double width;
  double height = kControlHeight;
};

Object* Place(Object* object, const Area& area);
Object* Box(Object* parent, std::string name, const Area& area);
// A rounded box of one colour.
Object* Plate(Object* parent, std::string name, const Area& area, Color color);
// A darker box across a page, with a heading in its top 40.
Object* Well(Object* page, std::string name, std::string heading, double y, double height);
Image* Outline(Object* parent, Color color);

// The editor speaks English whatever the device does, so these do not go through the kit's translation.
Text* Words(Object* parent, std::string text, const Area& area, double size = 17, Color color = kWhite,
            Align align = Align::Left);
void Heading(Object* parent, std::string text, double y = 10);
Text* Note(Object* parent, std::string text, const Area& area);

Button* TextButton(Object* parent, std::string name, std::string caption, const Area& area, Action onClick,
                   Hue hue = Hue::Blue);
Button* GlyphButton(Object* parent, std::string name, const char* glyph, const Area& area, Action onClick);
Toggle* CheckBox(Object* parent, std::string name, std::string caption, const Area& area,
                 std::function<void(bool)> onChange);
Dropdown* Choice(Object* parent, std::string name, const Area& area, std::function<void(int)> onChange,
                 std::vector<std::string> options = {});
// `onEdit` runs on every key and once more when the typing ends, when the field may be filled again.
InputField* NumberField(Object* parent, std::string name, const Area& area, const Action& onEdit);
// A field between a minus and a plus button, which are named by the row's digit.
InputField* Stepper(Object* parent, std::string name, int row, const Area& area, const Action& onEdit,
                    const std::function<void(std::string_view)>& onStep);

// An icon on a tile, named by its key; an item also has its caption beneath.
Object* Tile(Object* parent, const MapToolManager& editor, const std::string& key, const Area& area);
Object* Item(Object* parent, const MapToolManager& editor, const std::string& key, const Vec2& corner);
// The top left corner of the item with that index, in rows that start at y.
Vec2 ItemCorner(int index, double y, int columns = 9);

// `prefix` followed by each of the numbers and then `suffix`.
std::vector<std::string> Numbered(std::string_view prefix, int first, int last, std::string_view suffix = "");

// ---- The parts of the scene

void AddIcons(MapToolManager& editor);
void AddCanvas(Object* desk, MapToolManager* editor);
void BuildCellsPage(Object* page, MapToolManager* editor);
void BuildFlowPage(Object* page, MapToolManager* editor);
void BuildCandiesPage(Object* page, MapToolManager* editor);
void BuildObstaclesPage(Object* page, MapToolManager* editor);
Object* AddGingerManList(Object* page, MapToolManager* editor, double y);
Object* AddGeneratorPanel(Object* page, MapToolManager* editor, double y);
Object* AddSpecialGeneratorPanel(Object* page, MapToolManager* editor, double y);
void BuildColoursPage(Object* page, MapToolManager* editor);
void BuildModePage(Object* page, MapToolManager* editor);
void BuildGoalsPage(Object* page, MapToolManager* editor);

}  // namespace trellway::editor_kit
