/*
 * Builds frames by hand from texts and black quads, runs FaultsInFrame over them and checks the
 * messages it gives back. Items are appended in drawing order, so a later one lies over an earlier
 * one, which is what the overlap checks turn on.
 */
#include "support/frame_check.h"

#include "engine/draw/draw_list.h"
#include "engine/draw/painter.h"
#include "support/game_test.h"

namespace trellway {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Frames of texts alone, laid out with the game's own fonts.
class FrameCheckTest : public GameTest {
 protected:
  FrameCheckTest() { frame.screenSize = {720, 1280}; }
  // The result is dropped: the call is there to bring up the game, whose fonts the texts need.
  void SetUp() override { Game(); }

  void Add(std::string_view text, const Rect& box, const TextStyle& style) {
    // The item keeps a pointer to its style, so the style is copied to the heap, where it stays
    // put as the vector grows.
    styles.push_back(std::make_unique<TextStyle>(style));
    frame.items.push_back(
        {DrawText{text, styles.back().get(), box, Affine{}, kWhite, kWhite, 1}, Rect{{0, 0}, frame.screenSize}});
  }
  void Cover(const Rect& area, double alpha) {
    DrawQuad quad;
    for (int i = 0; const Vec2& corner : CornersOf(area)) quad.corners[i++] = {corner, {}, kBlack.WithAlpha(alpha)};
    frame.items.push_back({quad, Rect{{0, 0}, frame.screenSize}});
  }

  DrawList frame;
  std::vector<std::unique_ptr<TextStyle>> styles;
};

TEST_F(FrameCheckTest, TextsThatFitAndStandApartPass) {
  Add("Play", Rect::Around({360, 640}, {300, 80}), {});
  // Boxes are given by centre and size: this one spans 500 to 580 in height and the one before 600
  // to 680, so 20 units part them.
  Add("Quit", Rect::Around({360, 540}, {300, 80}), {});
  Add("ความคืบหน้าในด่านนี้จะหายไป", Rect::Around({360, 340}, {200, 200}), {.size = 40, .wrap = true});
  EXPECT_THAT(FaultsInFrame(frame), IsEmpty());
}

TEST_F(FrameCheckTest, EachFaultIsNamed) {
  // With shrinking left on, a long text would be made smaller and reported as squeezed, not as
  // running out or cut.
  const TextStyle fixed{.size = 40, .shrinkToFit = false};
  const TextStyle wrapped{.size = 40, .wrap = true, .shrinkToFit = false};
  const struct {
    std::string_view text;
    Rect box;
    TextStyle style;
    std::string fault;
  } cases[] = {
      {"A caption far too long for it", Rect::Around({360, 640}, {120, 60}), fixed, "runs out of its box"},
      {"Extraordinarily", Rect::Around({360, 640}, {150, 200}), wrapped, "has a word cut in two"},
      {"Squeezed into a sliver of a box", Rect::Around({360, 640}, {200, 40}), {}, "is squeezed to"},
      {"Off the edge", Rect::Around({700, 640}, {0, 0}), {}, "runs off the screen"},
      {"SHOP_TITLE", Rect::Around({360, 640}, {300, 80}), {}, "looks like a caption never filled in"},
      {"ⴰⵣⵓⵍ", Rect::Around({360, 640}, {300, 80}), {}, "has letters that no font draws"},
      {"ความคืบหน้าในด่าน", Rect::Around({360, 640}, {50, 1200}), wrapped, "has a word cut in two"},
      {"ที่นี่", Rect::Around({360, 640}, {300, 40}), fixed, "runs out of its box"},  // Marks stacked over a letter.
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.text);
    // Without this the texts of earlier cases would stay in the frame and add faults of their own.
    frame.items.clear();
    Add(each.text, each.box, each.style);
    // Exactly one fault may come back, so a case must not set off a second check besides the one
    // it names.
    EXPECT_THAT(FaultsInFrame(frame), ElementsAre(testing::HasSubstr(each.fault)));
  }
}

TEST_F(FrameCheckTest, TextsOverEachOtherFailUnlessAPanelOrAVeilComesBetween) {
  Add("Under", Rect::Around({360, 640}, {300, 80}), {});
  Add("Over", Rect::Around({360, 640}, {300, 80}), {});
  EXPECT_THAT(FaultsInFrame(frame), ElementsAre("\"Under\" and \"Over\" are drawn over each other"));

  frame.items.clear();
  Add("Under", Rect::Around({360, 640}, {300, 80}), {});
  Cover(Rect::Around({360, 640}, {400, 200}), 1);
  Add("Over", Rect::Around({360, 640}, {300, 80}), {});
  EXPECT_THAT(FaultsInFrame(frame), IsEmpty());

  frame.items.clear();
  Add("Under", Rect::Around({360, 640}, {300, 80}), {});
  // A veil that lets three tenths of the text beneath show through still counts as coming between.
  Cover({{0, 0}, frame.screenSize}, 0.7);
  Add("Over", Rect::Around({360, 640}, {300, 80}), {});
  EXPECT_THAT(FaultsInFrame(frame), IsEmpty());
}

}  // namespace
}  // namespace trellway
