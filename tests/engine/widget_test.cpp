/*
 * Checks widgets, cameras and particles from outside: input events go in at canvas points, and
 * labels, handler calls or drawn quads come out. An event is posted and followed by one frame, so
 * a click takes two. Results are read from the journal or from Quads, which draws the world
 * without stepping it. Expected hits follow from the widgets' sizes and positions, so moving one
 * changes which points are covered.
 */
#include <functional>
#include <numeric>

#include "engine/draw/draw_list.h"
#include "engine/draw/particle_system.h"
#include "engine/engine_test.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace trellway {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = InputEvent::Kind;

class WidgetTest : public EngineTest {
 protected:
  // Points are given from the middle of the screen, as on a canvas.
  void Send(Kind kind, const Vec2& point) { Send({.kind = kind, .position = point + Screen::Size() / 2}); }
  void Send(InputEvent event) {
    Input::Post(std::move(event));
    Frames();
  }
  void Click(const Vec2& point) {
    Send(Kind::PointerDown, point);
    Send(Kind::PointerUp, point);
  }
  // Covers 50 units to each side of its position and notes its name when clicked. The name is
  // copied into the handler, as the caller's string may be gone by then.
  static Button* AddButton(Object* parent, const std::string& name, const Vec2& position = {}) {
    return parent->AddChild(name, position, {100, 100})->Add<Button>([name] { Note(name); });
  }
  std::vector<DrawQuad> Quads() {
    DrawList list;
    world.Draw(list);
    std::vector<DrawQuad> quads;
    // std::get throws if an item is another shape, so this suits scenes that draw quads alone.
    for (const DrawItem& item : list.items) quads.push_back(std::get<DrawQuad>(item.shape));
    return quads;
  }

  // Depth 1 leaves room for canvases behind it (0) and in front of it (2).
  Object* canvas = Canvas::AddWithCamera(TreeRoot(), "Canvas", 1)->Owner();
};

TEST_F(WidgetTest, OnlyTheTopmostWidgetIsHitAndOnlyWhileItMayBe) {
  AddButton(canvas, "below");
  Button* above = AddButton(canvas, "above", {50, 0});
  // "below" spans x from -50 to 50 and "above" from 0 to 100: 25 lies on both, -25 on the first
  // only.
  Click({25, 0});
  Click({-25, 0});
  EXPECT_THAT(Notes(), ElementsAre("above", "below"));

  // A widget that is not interactable still takes the hit, so the click does not fall through to
  // "below".
  above->SetInteractable(false);
  Click({25, 0});
  // Pressed on the button but released away from it, which is no click.
  Send(Kind::PointerDown, {-25, 0});
  Send(Kind::PointerUp, {-300, 0});
  EventSystem* input = EventSystem::Current();
  input->SetEnabled(false);
  EXPECT_EQ(EventSystem::Current(), nullptr);
  // Made while no event system is current; it must be lost, not kept until the system is enabled
  // again.
  Click({-25, 0});
  input->SetEnabled(true);
  EXPECT_THAT(Notes(), IsEmpty());

  AddButton(Canvas::AddWithCamera(TreeRoot(), "Behind", 0)->Owner(), "behind");
  AddButton(Canvas::AddWithCamera(TreeRoot(), "Front", 2)->Owner(), "front", {-60, 0});
  // "front" spans x from -110 to -10 and covers -25 but not -5, where "below" is next in line.
  // "behind" is covered at both points.
  Click({-25, 0});
  Click({-5, 0});
  EXPECT_THAT(Notes(), ElementsAre("front", "below"));
}

TEST_F(WidgetTest, AListScrollsWithinItsEndsAndTakesThePressFromItsButton) {
  Object* view = canvas->AddChild("View", {}, {100, 200});
  view->Add<ClipRect>();
  auto* scroll = view->Add<ScrollView>();
  scroll->content = view->AddChild("Rows", {}, {100, 0})->SetAnchor(anchor::kTop)->SetPivot(anchor::kTop);
  scroll->content->Add<RowLayout>(Axis::Vertical)->fitsContent = true;
  for (const char* name : {"first", "second", "third"}) AddButton(scroll->content, name);
  // Gives the layout time to place the rows and fit the content's height before points are
  // clicked.
  Frames(2);

  // The third row lies here, from -100 to -200, but outside the view's clip, so it must not be
  // hit.
  Click({0, -150});
  Click({0, -50});
  // Pressed on the second row and dragged 180 units, though 300 units of rows in a view of 200 can
  // move by only 100. The drag takes the press from the button, and after a second's rest the list
  // stands at its end, with the third row at -50.
  Send(Kind::PointerDown, {0, -90});
  Send(Kind::PointerMove, {0, 90});
  Send(Kind::PointerUp, {0, 90});
  Frames(50);
  EXPECT_EQ(scroll->VerticalPosition(), 0);
  Click({0, -50});
  EXPECT_THAT(Notes(), ElementsAre("second", "third"));
}

TEST_F(WidgetTest, ValuesTellTheirHandlerOnlyOfAChange) {
  auto* slider = canvas->AddChild("Slider", {0, 300}, {200, 40})->Add<Slider>();
  slider->wholeNumbers = true;
  slider->SetRange(0, 10);
  slider->onValueChanged.Add(slider, [](double value) { Note(fmt::format("{}", value)); });
  // 41 is 141 of 200 units along, or 7.05 on a range of 10, rounded to 7. Setting 7 again is no
  // change, and 99 is limited to 10.
  Click({41, 300});
  slider->SetValue(7);
  slider->SetValue(99);

  auto* field = canvas->AddChild("Field", {0, 200}, {200, 40})->Add<InputField>();
  field->integersOnly = true;
  field->SetText("5");
  field->onEndEdit.Add(field, Note);
  Click({0, 200});
  // The click selected the old "5", so typing replaces it. The "x" is dropped as no digit, leaving
  // 123, and Backspace makes it 12. Clicking elsewhere ends the edit.
  Send({.kind = Kind::Text, .text = "1x23"});
  Send({.kind = Kind::KeyDown, .key = Key::Backspace});
  Click({300, 600});

  auto* dropdown = canvas->AddChild("Choice", {}, {200, 40})->Add<Dropdown>();
  dropdown->caption = dropdown->Owner()->Add<Text>();
  dropdown->SetOptions({"a", "b", "c"});
  dropdown->onValueChanged.Add(dropdown, [=](int) { Note(dropdown->caption->GetText()); });
  // Added after the dropdown, and so above it by order, yet it must hear none of the clicks meant
  // for the open list.
  AddButton(canvas, "under the list", {0, -90});
  Click({});
  // The list begins at the lower edge of the box, 20 below its middle; one and a half rows further
  // is the middle of the second option, "b". Choosing it by code afterwards is no change.
  Click({0, -20 - 1.5 * dropdown->rowHeight});
  dropdown->SetValue(1);
  EXPECT_THAT(Notes(), ElementsAre("7", "10", "12", "b"));
}

TEST_F(WidgetTest, AFieldIsEditedAsOnTheDesktopAndEscapeTakesTheEditBack) {
  auto* field = canvas->AddChild("Field", {}, {200, 40})->Add<InputField>();
  field->label = field->Owner()->Add<Text>();
  field->SetText("héllo");
  field->onEndEdit.Add(field, Note);
  // The line break in the clipboard must not reach the field: pasting adds "ab".
  Input::SetClipboardSource([] { return std::string("a\nb"); });
  const auto press = [&](Key key) {
    Send({.kind = Kind::KeyDown, .key = key});
    Send({.kind = Kind::KeyUp, .key = key});
  };
  const auto withControl = [&](Key key) {
    Send({.kind = Kind::KeyDown, .key = Key::LeftControl});
    press(key);
    Send({.kind = Kind::KeyUp, .key = Key::LeftControl});
  };
  const auto type = [&](std::string text) { Send({.kind = Kind::Text, .text = std::move(text)}); };
  // The steps build on each other, so their order matters. The bar is the caret and the colour
  // marks the selection. Right first drops the selection at its end; two steps left and a "p" then
  // give hélp|lo. Deleting "é" must remove the whole character, which takes two bytes in UTF-8.
  const std::vector<std::pair<std::function<void()>, std::string>> steps = {
      {[&] { Click({}); }, "<color=#2f8fff>héllo</color>|"},
      {[&] { press(Key::Right); }, "héllo|"},
      {[&] { press(Key::Left), press(Key::Left), type("p"); }, "hélp|lo"},
      {[&] { press(Key::Home), press(Key::Right), press(Key::Delete); }, "h|lplo"},
      {[&] { press(Key::Right), press(Key::Backspace); }, "h|plo"},
      {[&] { press(Key::End), withControl(Key::V); }, "hploab|"},
      {[&] { withControl(Key::A), type("X"); }, "X|"},
      {[&] { press(Key::Escape); }, "héllo"},
  };
  for (const auto& [step, shown] : steps) {
    step();
    EXPECT_EQ(field->label->GetText(), shown);
  }
  EXPECT_EQ(field->GetText(), "héllo");
  // Escape ends the edit too, so the handler is told once, of the restored text.
  EXPECT_THAT(Notes(), ElementsAre("héllo"));
  Input::SetClipboardSource({});
}

TEST_F(WidgetTest, CamerasDrawByDepthAndTheWorldByLayerOrderAndDistance) {
  Object::Create("Camera")->Add<Camera>(0, Layer("Default"));
  // The mark goes into the red channel, by which a drawn quad is recognised afterwards.
  const auto add = [](Object* parent, double mark, SortingLayer layer, int order, double z) {
    Object* object = parent->AddChild("Image", {}, {10, 10});
    object->SetLocalPosition({0, 0, z});
    object->Add<Image>(Sprite(), Color(mark, 0, 0))->SetSorting(layer, order);
    return object;
  };
  // Drawn last despite its Background layer, because the canvas camera has the greater depth. In
  // the world the layer outranks the order (4 after 3), the order outranks the distance (3 after
  // 2), and a smaller z is drawn later (2 after 1). Mark 9 is on a layer the camera does not show.
  add(canvas, 5, SortingLayer::Background, 0, 0);
  add(TreeRoot(), 4, SortingLayer::GameEffect, -9, 9);
  add(TreeRoot(), 3, SortingLayer::Default, 1, 9);
  add(TreeRoot(), 2, SortingLayer::Default, 0, -1);
  add(TreeRoot(), 1, SortingLayer::Default, 0, 0);
  add(TreeRoot(), 9, SortingLayer::Default, 0, 0)->SetLayer("Unseen");
  std::vector<float> marks;
  for (const DrawQuad& quad : Quads()) marks.push_back(quad.corners[0].color.r);
  EXPECT_THAT(marks, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(WidgetTest, ParticlesLiveTheirTimeAndDrawingThemTakesNoChance) {
  canvas->Add<ParticleSystem>(ParticleSettings{.burst = 5, .rate = 10, .duration = 0.25, .lifetime = 0.5});
  Frames(11);
  // Copies of both generators: their next numbers match the real ones only if drawing used none.
  RandomSource play = Random::Play();
  RandomSource looks = Random::Looks();
  // Five from the burst, and three at ten a second in 0.22 s: at 0, 0.1 and 0.2 s. The last of
  // them is gone at 0.7 s, before the 36th frame at 0.72 s.
  EXPECT_EQ(Quads().size(), 5U + 3U);
  EXPECT_EQ(Random::Play().Next(), play.Next());
  EXPECT_EQ(Random::Looks().Next(), looks.Next());
  Frames(25);
  EXPECT_THAT(Quads(), IsEmpty());
}

// A flash 500 units wide covers over a quarter of the screen; three screens of them are drawn at once, and no more.
TEST_F(WidgetTest, LargeOneOffParticlesGiveWayWhileTheScreenIsCrowdedWithThem) {
  const ParticleSettings flash{.burst = 1, .lifetime = 0.5, .size = 500};
  const auto add = [&](const ParticleSettings& settings, int count) {
    for (int i = 0; i < count; ++i) canvas->Add<ParticleSystem>(settings);
  };
  const auto count = [&] {
    std::pair<int, int> largeAndSmall;
    for (const DrawQuad& quad : Quads()) {
      // Sorts by width: 500 for a flash, 16 for a small particle, so 100 parts them clearly.
      const double width = quad.corners[1].position.x - quad.corners[0].position.x;
      ++(width > 100 ? largeAndSmall.first : largeAndSmall.second);
    }
    return largeAndSmall;
  };
  add(flash, 20);
  add({.burst = 60, .lifetime = 0.5, .size = 16}, 1);
  ParticleSettings keeps = flash;
  keeps.givesWay = false;
  // Added last, when the screen is already crowded, and drawn all the same. It is the 1 in both
  // bounds below.
  add(keeps, 1);
  Frames();
  const auto [large, small] = count();
  EXPECT_GE(large, 10 + 1);
  EXPECT_LE(large, 11 + 1);
  EXPECT_EQ(small, 60);

  // 0.8 s outlasts all the particles, so a single new flash must be drawn again.
  Frames(40);
  add(flash, 1);
  Frames();
  EXPECT_EQ(count(), std::pair(1, 0));
}

TEST_F(WidgetTest, OnceHundredsOfSmallParticlesFlyEachNewBlastThrowsFewerButSome) {
  constexpr int kBlasts = 12;
  constexpr int kEach = 60;
  for (int blast = 0; blast < kBlasts; ++blast) {
    // Sixteenths are exact in a float, so multiplying red by 16 gives back the blast's number.
    const Color mark(blast / 16.0, 0, 0);
    canvas->Add<ParticleSystem>(ParticleSettings{.burst = kEach, .lifetime = 0.5, .size = 16, .colors = {mark}});
  }
  Frames();
  std::array<int, kBlasts> drawn{};
  for (const DrawQuad& quad : Quads()) ++drawn.at(std::lround(quad.corners[0].color.r * 16));
  // The first 360 particles come in full. The last blast must stay between 15 and 45 of its 60,
  // and the total below 648 of 720.
  for (int blast = 0; blast < 6; ++blast) EXPECT_EQ(drawn[blast], kEach) << "blast " << blast;
  EXPECT_LT(drawn[kBlasts - 1], kEach * 3 / 4);
  EXPECT_GT(drawn[kBlasts - 1], kEach / 4);
  EXPECT_LT(std::accumulate(drawn.begin(), drawn.end(), 0), kBlasts * kEach * 9 / 10);
}

}  // namespace
}  // namespace trellway
