/*
 * Builds what screens are laid out on: pictures, panels, turning rays and the arrangements that
 * place their children. Pictures go through Plate, panels and cards through Surface, and rows,
 * columns and list contents through Line. The turning ones get a component that sets their angle
 * from the clock, and the rest is left to the engine's images and layouts.
 */
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "templates/kit/kit.h"

namespace trellway::kit {
namespace {

// One turn in 20 seconds.
constexpr double kRaysDegreesPerSecond = -18;
constexpr double kSpinnerDegreesPerSecond = -300;
constexpr double kBubbleTailY = 1;  // Where the tail covers the bubble's own outline.

// Rays turn as an idle motion. Large ones, which change much of the screen, turn at a quarter of the speed of others,
// in a step every fourth frame: each step as far as the others turn in a frame, and a quarter of the frames redraw
// them, the same as those of the other idle motions.
constexpr int kFramesALargeRaysStep = 2 * Time::kFramesAnIdleStep;
constexpr double kLargeRaysSlowing = kFramesALargeRaysStep;

// Turns at that speed, in a step every so many frames; one that keeps turning by the frame, as a spinner must, takes
// a step every frame.
class Turning : public Component {
 public:
  // The speed is in degrees a second whatever the step, so a longer step makes the motion coarser
  // but not slower.
  explicit Turning(double degreesPerSecond, int framesAStep)
      : degreesPerSecond(degreesPerSecond), framesAStep(framesAStep) {}

  void Update() override {
    // The angle comes from the clock instead of being added up, so skipped frames cause no drift.
    // Unscaled time keeps it turning while the game is paused, and the remainder keeps the angle
    // within one turn.
    if (Time::IsIdleStep(framesAStep))
      Owner()->SetLocalRotation(std::fmod(Time::UnscaledNow() * degreesPerSecond, 360));
  }

 private:
  double degreesPerSecond;
  int framesAStep;
};

// Named after its kind and not its sprite, unlike Plate, so a change of artwork leaves the name
// alone.
Object* Surface(Object* parent, std::string name, const Sprite& sprite, const Vec2& position, const Vec2& size) {
  Object* surface = parent->AddChild(std::move(name), position, size);
  surface->Add<Image>(sprite);
  return surface;
}

Object* Line(Object* parent, std::string name, Axis axis, const Vec2& position, double spacing) {
  Object* line = parent->AddChild(std::move(name), position);
  // The object is made without a size, and the layout fits it to its children.
  line->Add<RowLayout>(axis, spacing)->fitsContent = true;
  return line;
}

}  // namespace

Image* Plate(Object* parent, const Sprite& sprite, const Vec2& position, const Vec2& size, Color tint) {
  // An image without a sprite has no name to borrow, so it is called "Image".
  return parent->AddChild(std::string(sprite ? sprite.Name() : "Image"), position, size)->Add<Image>(sprite, tint);
}

Image* Picture(Object* parent, const Sprite& sprite, const Vec2& position, double side) {
  // A side of 0 means the sprite's own size. With a side, the picture is fitted into the square
  // and not distorted.
  Image* picture = Plate(parent, sprite, position, side > 0 ? Vec2{side, side} : sprite.Size());
  picture->preserveAspect = true;
  return picture;
}

Image* Backdrop(Object* parent, const Sprite& sprite) {
  return parent->AddChild("Backdrop")->Stretch()->Add<Image>(sprite);
}

Image* Veil(Object* parent, Color color) {
  // Without a sprite, the image is a plain area of that colour.
  auto* veil = parent->AddChild("Veil")->Stretch()->Add<Image>(Sprite(), color);
  veil->takesPointer = true;
  return veil;
}

Image* Rays(Object* parent, const Vec2& position, double side, Color tint) {
  Image* rays = Plate(parent, Sprite("rays"), position, {side, side}, tint);
  // Rays reach far beyond what they shine behind, and would otherwise catch touches meant for
  // their neighbours.
  rays->takesPointer = false;
  rays->Owner()->Add<Turning>(kRaysDegreesPerSecond, Time::kFramesAnIdleStep);
  return rays;
}

Image* LargeRays(Object* parent, const Vec2& position, double side, Color tint) {
  Image* rays = Plate(parent, Sprite("rays"), position, {side, side}, tint);
  rays->takesPointer = false;
  rays->Owner()->Add<Turning>(kRaysDegreesPerSecond / kLargeRaysSlowing, kFramesALargeRaysStep);
  return rays;
}

Image* Spinner(Object* parent, const Vec2& position) {
  Image* spinner = Picture(parent, Sprite("spinner"), position);
  // Steps every frame: at 300 degrees a second, longer steps would look like stuttering.
  spinner->Owner()->Add<Turning>(kSpinnerDegreesPerSecond, 1);
  return spinner;
}

Object* Star(Object* parent, const Vec2& position, double side) {
  Object* socket = Picture(parent, Sprite("star_empty"), position, side)->Owner();
  // A child of the empty star, so it moves along with it but can be shown or animated by itself.
  // The caller gets this one and switches it on once the star is earned.
  Object* star = Picture(socket, Sprite("star_full"), {}, side)->Owner();
  star->SetActive(false);
  return star;
}

Object* Panel(Object* parent, const Vec2& size, const Vec2& position) {
  Object* panel = Surface(parent, "Panel", Sprite("panel"), position, size);
  // Touches that miss the buttons end here and do not reach what lies behind the popup.
  panel->Get<Image>()->takesPointer = true;
  return panel;
}

Object* Inset(Object* parent, const Vec2& position, const Vec2& size) {
  return Surface(parent, "Inset", Sprite("inset"), position, size);
}

Object* DarkInset(Object* parent, const Vec2& position, const Vec2& size) {
  return Surface(parent, "Inset", Sprite("inset_dark"), position, size);
}

Object* Card(Object* parent, const Vec2& position, const Vec2& size) {
  return Surface(parent, "Card", Sprite("card"), position, size);
}

Object* Bubble(Object* parent, const Vec2& position, const Vec2& size, double tailX) {
  Object* bubble = Surface(parent, "Bubble", Sprite("bubble"), position, size);
  // Hung on the bottom edge, so the tail stays there whatever the bubble's height.
  Picture(bubble, Sprite("bubble_tail"), {tailX, kBubbleTailY})->Owner()->SetAnchor(anchor::kBottom);
  return bubble;
}

Object* Row(Object* parent, const Vec2& position, double spacing) {
  return Line(parent, "Row", Axis::Horizontal, position, spacing);
}

Object* Column(Object* parent, const Vec2& position, double spacing) {
  return Line(parent, "Column", Axis::Vertical, position, spacing);
}

Object* Grid(Object* parent, const Vec2& position, int columns, const Vec2& cellSize, const Vec2& spacing) {
  // No gap follows the last column: 4 columns of 100 with gaps of 10 make 4 * 110 - 10 = 430. The
  // height starts at 0 and follows from the cells.
  Object* grid = parent->AddChild("Grid", position, {columns * (cellSize.x + spacing.x) - spacing.x, 0});
  grid->Add<GridLayout>(columns, cellSize, spacing)->fitsContent = true;
  return grid;
}

ScrollView* ScrollList(Object* parent, std::string name, const Vec2& position, const Vec2& size, double spacing) {
  Object* window = parent->AddChild(std::move(name), position, size);
  window->Add<ClipRect>();
  auto* view = window->Add<ScrollView>();
  view->content = Line(window, "Content", Axis::Vertical, {}, spacing);
  // Tied to both top corners, the content is as wide as the window, and with its pivot at the top
  // it grows downwards as rows are added. A pivot in the middle would push the first rows up out
  // of the window.
  view->content->SetAnchors(anchor::kTopLeft, anchor::kTopRight)->SetPivot(anchor::kTop);
  return view;
}

}  // namespace trellway::kit
