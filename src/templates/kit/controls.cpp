/*
 * Builds the widgets a player presses, drags or types into. Most start from an object with an
 * image, get their pictures and texts as children, and carry the component that reacts on that
 * same object. The captioned buttons all go through TextButton, and the toggles through
 * Switchable, so a change there reaches each of them. Most measures are shares of the widget's
 * height, so a widget keeps its look at other sizes.
 */
#include "templates/kit/hues.h"
#include "templates/kit/kit.h"

namespace trellway::kit {
namespace {

// As shares of a control's height. A button's face lies above its middle, because of its lip and shadow.
constexpr double kFaceLift = 0.06;
constexpr double kCaptionShare = 0.4;
// Left free at either end of a caption, also as a share of the height, so that long words stay off
// the rounded ends.
constexpr double kCaptionMargin = 0.22;
constexpr double kIconShare = 0.6;
constexpr double kEntryTextShare = 0.52;
constexpr double kGaugeRimShare = 0.14;

// Counted from the panel's top right corner, as CloseButton anchors the button there.
constexpr Vec2 kCloseOffset{-32, -26};
constexpr double kMinCaptionSize = 19;
constexpr double kSwitchTravel = 22;
constexpr double kEntryMargin = 10;

Object* Face(Object* parent, std::string name, const Sprite& sprite, const Vec2& position, const Vec2& size) {
  Object* face = parent->AddChild(std::move(name), position, size);
  face->Add<Image>(sprite);
  return face;
}

// An empty action is not passed on: such a button is made without one, so that the caller can set
// it up later.
Button* Pressable(Object* face, Action onClick) {
  return onClick ? face->Add<Button>(std::move(onClick)) : face->Add<Button>();
}

// Lifted by half of what a caption gets: on a round button of 100, the glyph is 60 wide and sits 3
// above the middle.
Object* Glyph(Object* face, const Sprite& glyph) {
  const double side = face->Size().y;
  return Picture(face, glyph, {0, side * kFaceLift / 2}, side * kIconShare)->Owner();
}

// Takes room at one side away from a text.
void Indent(Text* text, double left, double right) {
  Object* object = text->Owner();
  // Moves the left and right edges separately, so the text keeps its alignment inside what
  // remains. A negative amount gives room back, which CheckBox makes use of.
  object->SetOffsets(object->OffsetMin() + Vec2{left, 0}, object->OffsetMax() - Vec2{right, 0});
}

Text* EntryText(Object* box, std::string text, Color color = theme::kInk) {
  const Vec2 size = box->Size();
  return Label(box, std::move(text), {}, {size.y * kEntryTextShare, color}, size.x - 2 * kEntryMargin, Align::Left);
}

// Either part may be null when a toggle has nothing to show in that state. The part for "on" is
// hidden here, so the widget is first drawn as off.
Toggle* Switchable(Object* face, Object* shownWhenOn, Object* shownWhenOff) {
  auto* toggle = face->Add<Toggle>();
  toggle->shownWhenOn = shownWhenOn;
  toggle->shownWhenOff = shownWhenOff;
  if (shownWhenOn) shownWhenOn->SetActive(false);
  return toggle;
}

// A complete switch in one state, track and knob together. The toggle swaps two of these instead
// of moving a knob.
Object* SwitchSide(Object* face, Hue hue, double knobX) {
  Object* track = Picture(face, InHue("switch", hue))->Owner();
  Picture(track, Sprite("knob"), {knobX, 0});
  return track;
}

}  // namespace

Button* TextButton(Object* parent, std::string name, std::string caption, const Vec2& position, Action onClick, Hue hue,
                   const Vec2& size) {
  Object* face = Face(parent, std::move(name), InHue("button", hue), position, size);
  // Small buttons stop shrinking their lettering: a height of 92 gives 36.8, but 40 would give 16
  // and gets 19.
  const double captionSize = std::max(size.y * kCaptionShare, kMinCaptionSize);
  // At 250 by 92 the caption has 250 - 2 * 20.24 = 209.52 to fit into, and shrinks if it is
  // longer.
  Label(face, std::move(caption), {0, size.y * kFaceLift}, LookOn(hue, captionSize),
        size.x - 2 * size.y * kCaptionMargin);
  return Pressable(face, std::move(onClick));
}

Button* PrimaryButton(Object* parent, std::string name, std::string caption, const Vec2& position, Action onClick,
                      const Vec2& size) {
  return TextButton(parent, std::move(name), std::move(caption), position, std::move(onClick), Hue::Green, size);
}

Button* SecondaryButton(Object* parent, std::string name, std::string caption, const Vec2& position, Action onClick,
                        const Vec2& size) {
  return TextButton(parent, std::move(name), std::move(caption), position, std::move(onClick), Hue::Blue, size);
}

Button* IconTextButton(Object* parent, std::string name, const Sprite& icon, std::string caption, const Vec2& position,
                       Action onClick, Hue hue, const Vec2& size) {
  Button* button = TextButton(parent, std::move(name), std::move(caption), position, std::move(onClick), hue, size);
  const double side = size.y * kIconShare;
  // Measured from the left edge, so it holds only together with the anchor set below. At a height
  // of 92 the icon is 55.2 wide and its middle lies 20.24 + 27.6 = 47.84 from that edge.
  const Vec2 fromLeft{size.y * kCaptionMargin + side / 2, size.y * kFaceLift};
  Picture(button->Owner(), icon, fromLeft, side)->Owner()->SetAnchor(anchor::kLeft)->SetName("Icon");
  // The caption's room now begins where the icon ends, 75.44 from the left at that height, and the
  // caption is centred in what is left.
  Indent(Caption(button), side, 0);
  return button;
}

Button* PriceButton(Object* parent, std::string name, std::string price, const Vec2& position, Action onClick,
                    const Vec2& size) {
  return IconTextButton(parent, std::move(name), Sprite("coin"), std::move(price), position, std::move(onClick),
                        Hue::Green, size);
}

Button* IconButton(Object* parent, std::string name, const Sprite& glyph, const Vec2& position, Action onClick, Hue hue,
                   double side) {
  Object* face = Face(parent, std::move(name), InHue("round", hue), position, {side, side});
  Glyph(face, glyph)->SetName("Icon");
  return Pressable(face, std::move(onClick));
}

Button* PictureButton(Object* parent, std::string name, const Sprite& sprite, const Vec2& position, Action onClick,
                      double side) {
  Object* face = Picture(parent, sprite, position, side)->Owner();
  // Picture named the object after its sprite; the driver looks for the button's own name.
  face->SetName(std::move(name));
  return Pressable(face, std::move(onClick));
}

Button* CloseButton(Object* panel, Action onClick, std::string name) {
  Button* button = PictureButton(panel, std::move(name), Sprite("close"), kCloseOffset, std::move(onClick));
  button->Owner()->SetAnchor(anchor::kTopRight);
  return button;
}

// Searches hidden objects too, so a caption is found while its button or popup is switched off. A
// button made of a picture alone has no text to find.
Text* Caption(const Button* button) { return button->Owner()->GetInChildren<Text>(Search::IncludeInactive); }

Slider* Gauge(Object* parent, const Vec2& position, const Vec2& size, Hue hue) {
  Object* track = Face(parent, "Gauge", Sprite("gauge_track"), position, size);
  auto* gauge = track->Add<Slider>();
  gauge->isGauge = true;
  // The fill keeps clear of the track's rim: at a height of 40 it is 5.6 smaller on each side.
  gauge->fill = track->AddChild("Fill")->Stretch(size.y * kGaugeRimShare)->Add<Image>(InHue("gauge_fill", hue));
  gauge->fill->fillAmount = 0;
  return gauge;
}

Slider* SliderBar(Object* parent, std::string name, const Vec2& position, double width) {
  // A gauge as tall as the track's own sprite. Gauge marks it as one, so the mark has to be taken
  // off afterwards, and a knob added at the left end.
  Slider* slider = Gauge(parent, position, {width, Sprite("gauge_track").Size().y}, Hue::Pink);
  slider->Owner()->SetName(std::move(name));
  slider->isGauge = false;
  slider->handle = Picture(slider->Owner(), Sprite("knob"))->Owner()->SetAnchor(anchor::kLeft);
  return slider;
}

Toggle* Switch(Object* parent, std::string name, const Vec2& position) {
  Object* face = parent->AddChild(std::move(name), position, Sprite("switch_green").Size());
  // Made in a statement of its own, since C++ leaves the order of a call's arguments open and the
  // order of the children would depend on it.
  Object* on = SwitchSide(face, Hue::Green, kSwitchTravel);
  return Switchable(face, on, SwitchSide(face, Hue::Grey, -kSwitchTravel));
}

Toggle* CheckBox(Object* parent, std::string name, std::string caption, const Vec2& position, const Vec2& size) {
  Object* face = parent->AddChild(std::move(name), position, size);
  // Puts the square flush with the left edge: at 400 by 60 its middle is at -170, so it spans -200
  // to -140.
  Object* box = Face(face, "Box", Sprite("field"), {(size.y - size.x) / 2, 0}, {size.y, size.y});
  // The text starts beside the box and takes back the margin at its right: at 400 by 60 it runs
  // from 70 to 400.
  Indent(EntryText(face, std::move(caption)), size.y, -kEntryMargin);
  return Switchable(face, Picture(box, Sprite("check"), {}, size.y)->Owner(), nullptr);
}

Toggle* IconToggle(Object* parent, std::string name, const Sprite& glyph, const Vec2& position, Hue hue) {
  const Sprite round = InHue("round", hue);
  Object* face = Face(parent, std::move(name), round, position, round.Size());
  Glyph(face, glyph);
  // The plain glyph stays visible in both states, and this second one lies over it while off.
  // Nothing extra is shown while on.
  return Switchable(face, nullptr, Glyph(face, Sprite("glyph_off")));
}

InputField* Field(Object* parent, std::string name, const Vec2& position, const Vec2& size, std::string hint) {
  Object* box = Face(parent, std::move(name), Sprite("field"), position, size);
  auto* field = box->Add<InputField>();
  field->label = EntryText(box, {});
  // Lies exactly where the typed text goes, so just one of the two should be visible at a time.
  // The field keeps the object, to hide it whole.
  field->placeholder = EntryText(box, std::move(hint), theme::kSoftInk.WithAlpha(0.6))->Owner();
  return field;
}

Dropdown* Choice(Object* parent, std::string name, std::vector<std::string> options, const Vec2& position,
                 const Vec2& size) {
  Object* box = Face(parent, std::move(name), Sprite("field"), position, size);
  const double arrowSide = size.y * kIconShare;
  // Centred in the square at the right end: at 300 by 60 the arrow is 36 wide, with its middle at
  // 120.
  Picture(box, Sprite("glyph_down"), {(size.x - size.y) / 2, 0}, arrowSide)->color = theme::kBerry;

  auto* dropdown = box->Add<Dropdown>();
  dropdown->caption = EntryText(box, {});
  Indent(dropdown->caption, 0, arrowSide);
  dropdown->listSprite = Sprite("field");
  dropdown->chosenRowColor = theme::kBerry.WithAlpha(0.2);
  dropdown->rowHeight = size.y;
  dropdown->SetOptions(std::move(options));
  return dropdown;
}

}  // namespace trellway::kit
