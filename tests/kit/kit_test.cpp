/*
 * Builds kit widgets on a headless canvas, taps them with posted pointer events and checks what
 * they show and which callbacks run. The fixture owns a data folder, a platform and a world, and
 * tests put widgets under its shared screen object. Tap steps the world before it reads a
 * rectangle and after each event, so a result can be checked as soon as it returns.
 */
#include "templates/kit/kit.h"

#include <gtest/gtest.h>

#include "engine/diagnostics/failure.h"
#include "engine/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace trellway {
namespace {

using theme::Hue;

class KitTest : public testing::Test {
 protected:
  KitTest() { screen = Canvas::AddWithCamera(Object::Create("Scene"), "Screen", 0)->Owner(); }
  // A failure recorded by the engine fails the test even if no expectation in its body notices.
  ~KitTest() override { EXPECT_EQ(FailureCount(), 0); }

  void Step() { world.Step(0.02); }

  // Taps at a point of the object's rectangle, given as an anchor.
  void Tap(const Object* object, const Vec2& point = anchor::kCentre) {
    Step();
    // An object that is not visible has no rectangle, so value() throws and the test fails here
    // instead of tapping a wrong place.
    const Rect rect = EventSystem::VisibleRect(object).value();
    InputEvent event;
    event.position = rect.min + rect.Size() * point;
    // Press and release each get a step of their own, so they arrive in separate frames.
    for (auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp}) {
      event.kind = kind;
      Input::Post(event);
      Step();
    }
  }

  // The order of these members matters: the platform is built from the folder's path, and the
  // folder is destroyed last.
  TemporaryFolder data;
  Platform platform{{.dataDir = data.Path()}, Platform::Mode::Headless};
  World world;
  Object* screen;
};

// These names are put together while running, so the build's check of sprite names cannot see them.
TEST_F(KitTest, EveryPromisedHueHasItsSprite) {
  using enum Hue;
  for (Hue hue : {Green, Pink, Blue, Orange, Purple, Red, Grey}) {
    kit::TextButton(screen, "Button", "Go", {}, {}, hue);
    kit::IconButton(screen, "Button", Sprite("glyph_play"), {}, {}, hue);
  }
  for (Hue hue : {Pink, Purple, Blue, Green, Orange}) kit::Ribbon(screen, "Title", {}, 400, hue);
  for (Hue hue : {Red, Green, Blue, Purple}) kit::Badge(screen, "1", {}, hue);
  for (Hue hue : {Red, Green, Purple}) kit::Tag(screen, "Best", {}, hue);
  for (Hue hue : {Green, Gold, Pink, Blue}) kit::Gauge(screen, {}, {200, 36}, hue);
  EXPECT_EQ(FailureCount(), 0);
}

TEST_F(KitTest, APanelShieldsWhatLiesUnderItButNotItsOwnButtons) {
  std::string pressed;
  Button* under = kit::PrimaryButton(screen, "Under", "Under", {}, [&] { pressed += "under "; });
  Object* panel = kit::Panel(screen, {theme::kPanelWidth, 600});
  Button* close = kit::CloseButton(panel, [&] { pressed += "close "; });
  Button* buy = kit::PriceButton(panel, "Buy", "9", {0, -200}, [&] { pressed += "buy "; });
  Button* unwired = kit::SecondaryButton(panel, "Unwired", "Later", {0, 150}, {});

  // The tap on "Under" lands on the panel and adds nothing. "Unwired" has an empty callback, so
  // tapping it must do no harm.
  for (Button* button : {under, close, buy, unwired}) Tap(button->Owner());
  EXPECT_EQ(pressed, "close buy ");
}

TEST_F(KitTest, ControlsShowTheValueThatATapGivesThem) {
  Toggle* box = kit::CheckBox(screen, "Box", "Jelly", {0, 200}, {300, 40});
  Toggle* sound = kit::IconToggle(screen, "Sound", Sprite("glyph_sound"), {0, 100});
  Slider* volume = kit::SliderBar(screen, "Volume", {}, 400);
  EXPECT_FALSE(box->shownWhenOn->IsActive());
  EXPECT_TRUE(sound->shownWhenOff->IsActive());

  Tap(box->Owner());  // On its caption.
  Tap(sound->Owner());
  // Three quarters of a 400 wide bar is 300 from its left end, which puts the handle 100 right of
  // the centre.
  Tap(volume->Owner(), {0.75, 0.5});
  EXPECT_TRUE(box->shownWhenOn->IsActive());
  EXPECT_FALSE(sound->shownWhenOff->IsActive());
  EXPECT_NEAR(volume->fill->fillAmount, 0.75, 0.001);
  EXPECT_NEAR(volume->handle->LocalPosition().x, 100, 0.5);
}

TEST_F(KitTest, AScrollListGrowsWithItsRowsAndStartsAtTheFirst) {
  ScrollView* list = kit::ScrollList(screen, "List", {}, {400, 250});
  // Five rows of 100 need at least 500 in a view of 250, so the last row starts out of sight.
  for (int i = 0; i < 5; ++i) kit::Card(list->content, {}, {400, 100});
  const auto isVisible = [&](int row) { return EventSystem::VisibleRect(list->content->Child(row)).has_value(); };
  Step();
  EXPECT_TRUE(isVisible(0));
  EXPECT_FALSE(isVisible(4));

  // Position 0 is the end of the list; it takes effect without another step.
  list->SetVerticalPosition(0);
  EXPECT_FALSE(isVisible(0));
  EXPECT_TRUE(isVisible(4));
}

}  // namespace
}  // namespace trellway
