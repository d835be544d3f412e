/*
 * Builds the plates, texts, controls and palette tiles that the editor's pages are put together
 * from. Callers give areas measured from the parent's top left corner with y downward, and Place
 * turns them into anchored positions. Controls are first made by the shared kit and then moved
 * into their area, and their callbacks are attached last. Tiles take their picture and caption
 * from the editor's icon list, so that list must be filled before any tile is made. Nothing is
 * kept here between calls.
 */
#include "templates/editor/editor_kit.h"

#include <fmt/format.h>

#include "editor/map_tool_support.h"

namespace trellway::editor_kit {
namespace {

constexpr double kTileSide = 64;
constexpr double kIconShare = 0.8;
constexpr double kCornerScale = 0.5;
// Nine digits are at most 999,999,999, which still fits a 32-bit int.
constexpr int kLongestNumber = 9;
constexpr double kListRowHeight = 32;
constexpr int kListRows = 22;

// Sliced at half scale, for corners that suit small things.
Image* Rounded(Object* parent, const char* sprite, Color color) {
  Image* image = AddDecal(parent, Sprite(sprite), {}, {}, color);
  // The anchors reach from -0.5 to 1.5, twice the parent's size, and the scale of 0.5 brings the
  // image back to exactly that size. Only the corners come out smaller. Both values derive from
  // kCornerScale, so change that one alone.
  const Vec2 reach = Vec2{0.5, 0.5} / kCornerScale;
  image->Owner()->SetAnchors(anchor::kCentre - reach, anchor::kCentre + reach)->SetLocalScale(kCornerScale);
  return image;
}

}  // namespace

// Anchored y grows upward, hence the minus signs, and the position is that of the middle. An area
// of {10, 20, 100, 40} ends up at (60, -40). This holds for objects whose pivot is in their
// centre.
Object* Place(Object* object, const Area& area) {
  return object->SetAnchor(anchor::kTopLeft)
      ->SetSize(area.Size())
      ->SetAnchoredPosition({area.x + area.width / 2, -area.y - area.height / 2});
}

Object* Box(Object* parent, std::string name, const Area& area) {
  return Place(parent->AddChild(std::move(name)), area);
}

Object* Plate(Object* parent, std::string name, const Area& area, Color color) {
  Object* box = Box(parent, std::move(name), area);
  Rounded(box, "rounded", color);
  return box;
}

// The box that is returned has the full width of the page; only its back is inset. Things placed
// in it can therefore use the same x as things placed on the page.
Object* Well(Object* page, std::string name, std::string heading, double y, double height) {
  constexpr double kInset = 6;
  Object* well = Box(page, std::move(name), {0, y, kPageSize.x, height});
  Plate(well, "Back", {kInset, 0, kPageSize.x - 2 * kInset, height - kInset}, kWell);
  Heading(well, std::move(heading), kInset);
  return well;
}

Image* Outline(Object* parent, Color color) { return Rounded(parent, "rounded_outline", color); }

Text* Words(Object* parent, std::string text, const Area& area, double size, Color color, Align align) {
  return Box(parent, "Text", area)->Add<Text>(std::move(text), TextStyle{.size = size, .align = align}, color);
}

void Heading(Object* parent, std::string text, double y) {
  Words(parent, std::move(text), {kMargin + 4, y, kInnerWidth - 8, 28}, 18, theme::kGold);
}

Text* Note(Object* parent, std::string text, const Area& area) {
  Text* note = Words(parent, std::move(text), area, 16, kSoftText);
  note->style.wrap = true;
  note->style.verticalAlign = VerticalAlign::Top;
  return note;
}

Button* TextButton(Object* parent, std::string name, std::string caption, const Area& area, Action onClick, Hue hue) {
  // Made without a caption or a place; both are set on the finished button, and Place also
  // replaces the anchor.
  Button* button = kit::TextButton(parent, std::move(name), "", {}, std::move(onClick), hue, area.Size());
  kit::Caption(button)->SetText(std::move(caption));
  Place(button->Owner(), area);
  return button;
}

Button* GlyphButton(Object* parent, std::string name, const char* glyph, const Area& area, Action onClick) {
  Object* face = Plate(parent, std::move(name), area, kTile);
  // Taken from the shorter side, so that the glyph stays square and inside a button that is not.
  const double side = std::min(area.width, area.height) * kIconShare;
  AddDecal(face, Sprite(glyph), {}, {side, side});
  return face->Add<Button>(std::move(onClick));
}

Toggle* CheckBox(Object* parent, std::string name, std::string caption, const Area& area,
                 std::function<void(bool)> onChange) {
  Toggle* toggle = kit::CheckBox(parent, std::move(name), "", {}, area.Size());
  Place(toggle->Owner(), area);
  // Takes the text that the kit has made inside the toggle, so it depends on there being one.
  Text* label = toggle->Owner()->GetInChildren<Text>();
  label->SetText(std::move(caption));
  label->color = kWhite;
  toggle->onValueChanged.Add(toggle, std::move(onChange));
  return toggle;
}

Dropdown* Choice(Object* parent, std::string name, const Area& area, std::function<void(int)> onChange,
                 std::vector<std::string> options) {
  Dropdown* list = kit::Choice(parent, std::move(name), std::move(options), {}, area.Size());
  Place(list->Owner(), area);
  // At 1 the field keeps its size while it is pressed.
  list->pressedScale = 1;
  list->rowHeight = kListRowHeight;
  list->maxVisibleRows = kListRows;
  list->onValueChanged.Add(list, std::move(onChange));
  return list;
}

// The callback is not given the text, so it has to read the field itself.
InputField* NumberField(Object* parent, std::string name, const Area& area, const Action& onEdit) {
  InputField* field = kit::Field(parent, std::move(name), {}, area.Size());
  Place(field->Owner(), area);
  field->label->style.align = Align::Centre;
  field->integersOnly = true;
  field->characterLimit = kLongestNumber;
  // One entry can call onEdit several times, on each change and again at the end. It must bear
  // repeats and a field that is still empty or half typed.
  for (auto* event : {&field->onValueChanged, &field->onEndEdit}) {
    event->Add(field, [onEdit](const std::string&) { onEdit(); });
  }
  return field;
}

InputField* Stepper(Object* parent, std::string name, int row, const Area& area, const Action& onEdit,
                    const std::function<void(std::string_view)>& onStep) {
  constexpr double kButtonWidth = 34;
  constexpr double kTaken = kButtonWidth + 3;
  const auto addButton = [&](char sense, const char* glyph, double x) {
    // The name doubles as the message: in row 3 the buttons are "3L" for less and "3R" for more,
    // and onStep gets that name to tell which was pressed.
    const std::string buttonName = fmt::format("{}{}", row, sense);
    // Captures copies, as the click comes long after Stepper has returned. The view passed to
    // onStep points into the button's own copy of the name.
    GlyphButton(parent, buttonName, glyph, {x, area.y, kButtonWidth, area.height}, [=] { onStep(buttonName); });
  };
  addButton('L', "glyph_minus", area.x);
  addButton('R', "glyph_plus", area.x + area.width - kButtonWidth);
  // The field gets what the buttons leave, with a gap of 3 on each side: of a width of 200 it
  // takes 200 - 2 * 37 = 126.
  return NumberField(parent, std::move(name), {area.x + kTaken, area.y, area.width - 2 * kTaken, area.height}, onEdit);
}

// The key must be in the icon list, as there is no fallback picture. It also becomes the name of
// the tile's object.
Object* Tile(Object* parent, const MapToolManager& editor, const std::string& key, const Area& area) {
  Object* tile = Plate(parent, key, area, kTile);
  ShowIcon(tile->AddChild("Icon", {}, area.Size() * kIconShare), &editor.dicSpriteBlockList.at(key));
  return tile;
}

Object* Item(Object* parent, const MapToolManager& editor, const std::string& key, const Vec2& corner) {
  // Centres the tile in its column. The caption starts left of the tile by the same amount, so it
  // can use nearly the whole pitch; were the pitch 80, the tile would start 8 in and the caption
  // would be 78 wide.
  constexpr double kOverhang = (kItemPitch.x - kTileSide) / 2;
  Object* tile = Tile(parent, editor, key, {corner.x + kOverhang, corner.y, kTileSide, kTileSide});
  Words(tile, editor.dicSpriteBlockList.at(key).caption, {1 - kOverhang, kTileSide, kItemPitch.x - 2, 20}, 13,
        kSoftText, Align::Centre);
  return tile;
}

// Fills row by row: with 5 columns, index 7 is in column 2 of row 1, both counted from 0. The
// division drops the remainder on purpose, and columns must not be 0.
Vec2 ItemCorner(int index, double y, int columns) {
  return Vec2{kMargin, y} + Vec2{index % columns, index / columns} * kItemPitch;
}

// Both ends are included: "RI" from 1 to 3 gives RI1, RI2 and RI3. If last is below first, the
// list is empty.
std::vector<std::string> Numbered(std::string_view prefix, int first, int last, std::string_view suffix) {
  std::vector<std::string> keys;
  for (int number = first; number <= last; ++number) keys.push_back(fmt::format("{}{}{}", prefix, number, suffix));
  return keys;
}

}  // namespace trellway::editor_kit
