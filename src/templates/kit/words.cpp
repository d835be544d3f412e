/*
 * Builds the kit's lettered pieces, from plain labels to ribbons, seals and icons with an amount.
 * Their text passes through Words, which turns a TextLook into the engine's TextStyle. Label then
 * adds shrinking and Paragraph wrapping. The stretched drawings go through Lettered, which lays a
 * Label on a plate as its child, so that moving the plate carries the words along.
 */
#include "data/localizing_string_manager.h"
#include "templates/kit/hues.h"
#include "templates/kit/kit.h"

namespace trellway::kit {
namespace {

// As shares of the text's size.
constexpr double kLineHeight = 1.5;
constexpr double kOutlineShare = 0.09;
constexpr double kShadowShare = 0.07;

constexpr double kMinOutline = 2;
constexpr double kMinAmountSize = 26;
constexpr double kTitleMargin = 55;  // Leaves the panel's corner to the close button.
constexpr double kTitleDrop = 20;
constexpr double kSealTilt = 10;

// A drawing that stretches sideways, and where its lettering goes.
struct Banner {
  const char* drawing;
  double textSize;
  double textLift;
  double margin;
};
constexpr Banner kRibbon{"ribbon", 44, 11, 60};
constexpr Banner kBadge{"badge", 24, 2, 9};
constexpr Banner kTag{"tag", 22, 1, 18};

// The plate takes its width from the caller and its height from the sprite. The margins keep the
// words off the drawn ends: a ribbon 510 wide leaves 510 - 2 * 60 = 390 for them, and a longer
// text shrinks.
Text* Lettered(Object* parent, const Banner& banner, std::string text, const Vec2& position, double width, Hue hue) {
  const Sprite sprite = InHue(banner.drawing, hue);
  Object* holder = Plate(parent, sprite, position, {width, sprite.Size().y})->Owner();
  return Label(holder, std::move(text), {0, banner.textLift}, LookOn(hue, banner.textSize), width - 2 * banner.margin);
}

// A caption that has a row in assets/text appears in the device's language.
Text* Words(Object* parent, std::string_view text, const Vec2& position, const Vec2& size, const TextLook& look) {
  TextStyle style;
  style.size = look.size;
  if (look.outline != kClear) {
    // At size 34 the outline is 34 * 0.09 = 3.06 wide; at 22 it would be 1.98, so the minimum of 2
    // holds.
    style.outlineWidth = std::max(kMinOutline, look.size * kOutlineShare);
    style.outlineColor = look.outline;
    style.shadowOffset = {0, -look.size * kShadowShare};
    style.shadowColor = look.outline;
  }
  return parent->AddChild("Text", position, size)->Add<Text>(LocalizingStringManager::Caption(text), style, look.color);
}

}  // namespace

Text* Label(Object* parent, std::string text, const Vec2& position, const TextLook& look, double width, Align align) {
  Text* label = Words(parent, text, position, {width, look.size * kLineHeight}, look);
  label->style.align = align;
  // A width of 0 sets no limit: the text then keeps its size.
  label->style.shrinkToFit = width > 0;
  return label;
}

Text* Heading(Object* parent, std::string text, const Vec2& position, double width) {
  return Label(parent, std::move(text), position, theme::kHeading, width);
}

Text* Paragraph(Object* parent, std::string text, const Vec2& position, const Vec2& size, const TextLook& look) {
  Text* paragraph = Words(parent, text, position, size, look);
  paragraph->style.wrap = true;
  return paragraph;
}

Text* Ribbon(Object* parent, std::string text, const Vec2& position, double width, Hue hue) {
  return Lettered(parent, kRibbon, std::move(text), position, width, hue);
}

Text* Title(Object* panel, std::string text, Hue hue) {
  // The panel must have its size by now: one 620 wide gets a ribbon of 620 - 2 * 55 = 510.
  Text* title = Ribbon(panel, std::move(text), {0, -kTitleDrop}, panel->Size().x - 2 * kTitleMargin, hue);
  Holder(title)->SetAnchor(anchor::kTop)->SetName("Title");
  return title;
}

Text* Badge(Object* parent, std::string text, const Vec2& position, Hue hue, double width) {
  return Lettered(parent, kBadge, std::move(text), position, width, hue);
}

Text* Tag(Object* parent, std::string text, const Vec2& position, Hue hue, double width) {
  return Lettered(parent, kTag, std::move(text), position, width, hue);
}

Text* Seal(Object* parent, std::string text, const Vec2& position, double side) {
  Object* seal = Picture(parent, Sprite("burst"), position, side)->Owner();
  seal->SetLocalRotation(kSealTilt);
  Text* words = Paragraph(seal, std::move(text), {0, 2}, Vec2{side, side} * 0.62, LookOn(Hue::Red, side * 0.26));
  words->style.lineSpacing = 0.8;
  return words;
}

Item ItemWithAmount(Object* parent, const Sprite& icon, std::string amount, const Vec2& position, double side) {
  Object* root = parent->AddChild("Item", position, {side, side});
  // Follows the icon between two bounds: a side of 60 gives 19.2, raised to 26; 100 gives 32; 150
  // gives 48, cut to 40.
  const TextLook look = theme::kOutlined.Sized(std::clamp(side * 0.32, kMinAmountSize, theme::kHeading.size));
  // Braces evaluate from left to right, so the label is added after the picture and lies over it.
  return {root, Picture(root, icon, {}, side), Label(root, std::move(amount), {0, -side * 0.45}, look, side * 1.2)};
}

}  // namespace trellway::kit
