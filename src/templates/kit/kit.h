// The builders that screens are written from, so that a template reads like the screen it builds:
//
//   Object* panel = kit::Panel(root, {theme::kPanelWidth, 520});
//   kit::Title(panel, "Quit level?");
//   kit::CloseButton(panel, [popup] { popup->OnEventClose(); });
//   kit::Picture(panel, Sprite("mascot_sad"), {0, 50}, 240);
//   kit::PrimaryButton(panel, "ButtonRetry", "Retry", {0, -160}, [popup] { popup->OnPressRetry(); });
//
// Each adds one child to `parent`, at a position counted from the parent's centre with y up, and returns the component
// that game code keeps; its Owner() is the object, to rename, anchor or hide. The driver taps widgets by their names.
// docs/art.md lists the sprites.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "templates/kit/theme.h"

namespace trellway::kit {

using theme::Hue;
using theme::TextLook;

// ---- Pictures. Their objects are named after their sprites.

// Keeps its proportions inside a square of that side, or has the sprite's own size.
Image* Picture(Object* parent, const Sprite& sprite, const Vec2& position = {}, double side = 0);
// Stretched, or nine-sliced, to a size.
Image* Plate(Object* parent, const Sprite& sprite, const Vec2& position, const Vec2& size, Color tint = kWhite);
// Covers the whole parent.
Image* Backdrop(Object* parent, const Sprite& sprite);
// Darkens the whole parent and stops the pointer.
Image* Veil(Object* parent, Color color = theme::kVeil);
// These two turn by themselves, also while game time stands still.
Image* Rays(Object* parent, const Vec2& position, double side, Color tint = theme::kGold);
// As those, for rays that fill most of the screen, which cost most of a frame to redraw: at half the speed, in a step
// every other frame.
Image* LargeRays(Object* parent, const Vec2& position, double side, Color tint = theme::kGold);
Image* Spinner(Object* parent, const Vec2& position = {});
// An empty star. Returns the full one on top of it, hidden.
Object* Star(Object* parent, const Vec2& position, double side);

// ---- Surfaces, to put things on.

// A popup's body, which stops the pointer. Keep content 45 from its sides and bottom, and 80 from a titled top.
Object* Panel(Object* parent, const Vec2& size, const Vec2& position = {});
Object* Inset(Object* parent, const Vec2& position, const Vec2& size);
Object* DarkInset(Object* parent, const Vec2& position, const Vec2& size);
Object* Card(Object* parent, const Vec2& position, const Vec2& size);
// Its tail points down, that far right of its middle.
Object* Bubble(Object* parent, const Vec2& position, const Vec2& size, double tailX = 0);

// ---- Words. All shrink to fit their rectangle.

// One line; with no width it never shrinks.
Text* Label(Object* parent, std::string text, const Vec2& position, const TextLook& look = theme::kBody,
            double width = 0, Align align = Align::Centre);
Text* Heading(Object* parent, std::string text, const Vec2& position, double width = 0);
Text* Paragraph(Object* parent, std::string text, const Vec2& position, const Vec2& size,
                const TextLook& look = theme::kBody);
// Pink, purple, blue, green or orange. A title is a ribbon across the top edge of a panel.
Text* Ribbon(Object* parent, std::string text, const Vec2& position, double width, Hue hue = Hue::Purple);
Text* Title(Object* panel, std::string text, Hue hue = Hue::Purple);
// A count on a red, green, blue or purple pill; a word on a red, green or purple flag; "50% off" on a round seal.
Text* Badge(Object* parent, std::string text, const Vec2& position, Hue hue = Hue::Red, double width = 52);
Text* Tag(Object* parent, std::string text, const Vec2& position, Hue hue = Hue::Red, double width = 150);
Text* Seal(Object* parent, std::string text, const Vec2& position, double side = 128);
// The ribbon, pill, flag, seal or button that one of these texts lies on: the thing to hide or move.
inline Object* Holder(const Text* text) { return text->Owner()->Parent(); }

// An icon with its amount over its lower edge.
struct Item {
  Object* root;
  Image* icon;
  Text* amount;
};
Item ItemWithAmount(Object* parent, const Sprite& icon, std::string amount, const Vec2& position, double side = 104);

// ---- Buttons. The action may be empty, and may point at anything above the button in the tree.

Button* TextButton(Object* parent, std::string name, std::string caption, const Vec2& position, Action onClick, Hue hue,
                   const Vec2& size = theme::kButtonSize);
// Green, for what the player most likely wants; blue, for the other choice.
Button* PrimaryButton(Object* parent, std::string name, std::string caption, const Vec2& position, Action onClick,
                      const Vec2& size = theme::kButtonSize);
Button* SecondaryButton(Object* parent, std::string name, std::string caption, const Vec2& position, Action onClick,
                        const Vec2& size = theme::kButtonSize);
// An icon, then the caption.
Button* IconTextButton(Object* parent, std::string name, const Sprite& icon, std::string caption, const Vec2& position,
                       Action onClick, Hue hue, const Vec2& size = theme::kButtonSize);
// A coin, then the price.
Button* PriceButton(Object* parent, std::string name, std::string price, const Vec2& position, Action onClick,
                    const Vec2& size = theme::kSmallButtonSize);
// Round, with a glyph.
Button* IconButton(Object* parent, std::string name, const Sprite& glyph, const Vec2& position, Action onClick,
                   Hue hue = Hue::Pink, double side = theme::kRoundButtonSize);
// Nothing but the picture.
Button* PictureButton(Object* parent, std::string name, const Sprite& sprite, const Vec2& position, Action onClick,
                      double side = 0);
// On the top right corner of a panel.
Button* CloseButton(Object* panel, Action onClick, std::string name = "ButtonClose");
Text* Caption(const Button* button);

// ---- Values. Listen to their onValueChanged.

// Green, gold, pink or blue; from 0 to 1 until given a range.
Slider* Gauge(Object* parent, const Vec2& position, const Vec2& size, Hue hue = Hue::Green);
Slider* SliderBar(Object* parent, std::string name, const Vec2& position, double width);
Toggle* Switch(Object* parent, std::string name, const Vec2& position);
// A box at the left of that rectangle and the caption beside it.
Toggle* CheckBox(Object* parent, std::string name, std::string caption, const Vec2& position, const Vec2& size);
// A round button whose glyph is struck through while off.
Toggle* IconToggle(Object* parent, std::string name, const Sprite& glyph, const Vec2& position, Hue hue = Hue::Blue);
InputField* Field(Object* parent, std::string name, const Vec2& position, const Vec2& size, std::string hint = {});
Dropdown* Choice(Object* parent, std::string name, std::vector<std::string> options, const Vec2& position,
                 const Vec2& size);

// ---- Arrangements. They place their active children by the children's sizes, around `position`.

Object* Row(Object* parent, const Vec2& position, double spacing);
Object* Column(Object* parent, const Vec2& position, double spacing);
Object* Grid(Object* parent, const Vec2& position, int columns, const Vec2& cellSize, const Vec2& spacing = {});
// Add the rows to its `content`, which hangs from the top and grows with them.
ScrollView* ScrollList(Object* parent, std::string name, const Vec2& position, const Vec2& size, double spacing = 10);

}  // namespace trellway::kit
