// Texts of scripts whose letters join or stack, read from the right or written without blanks, as the fonts set them.
#include "platform/video/text_layout.h"

#include <numeric>
#include <set>

#include <gmock/gmock.h>

#include "platform/files.h"

namespace trellway {
namespace {

constexpr double kSize = 30;
// Large enough for a glyph's ink to be measured finely.
constexpr int kRasterSize = 100;

// Shape() asks the fonts alone, for glyphs and their forms. Set() runs the whole layout, and
// InkOf() and LetterOf() then read the result of its latest call.
class TextLayoutTest : public testing::Test {
 protected:
  // Heights grow upwards, so top is the larger number.
  struct Ink {
    double left, right, bottom, top;
  };

  std::vector<Fonts::Glyph> Shape(std::u32string_view text) {
    std::vector<Fonts::Glyph> glyphs;
    // The first character picks the face for the whole text, so the text must not be empty and
    // should keep to one script. The true is for text read from the right; width() below passes
    // false for Latin.
    fonts.Shape(text, 0, text.size(), fonts.FaceOf(text.front(), -1), true, glyphs);
    return glyphs;
  }

  // Where the letter's glyph puts ink, in the box's space.
  Ink InkOf(const TextLayout::Letter& letter) {
    const Fonts::Bitmap bitmap = fonts.Rasterise(letter.glyph, kRasterSize, 0);
    EXPECT_TRUE(bitmap.picture);
    if (!bitmap.picture) return {};
    // The bitmap is drawn at 100 but the text set at 30, so a pixel counts 0.3: a picture 50
    // pixels wide covers 15 units of the box.
    const double scale = layout.Size() / kRasterSize;
    const double left = letter.pen.x - bitmap.pen.x * scale;
    const double top = letter.pen.y + bitmap.pen.y * scale;
    return {left, left + bitmap.picture->w * scale, top - bitmap.picture->h * scale, top};
  }

  const TextLayout::Letter& LetterOf(char32_t code) {
    const auto letters = layout.Letters();
    const auto found = std::ranges::find(letters, code, &TextLayout::Letter::code);
    EXPECT_NE(found, letters.end());
    return *found;
  }

  void Set(std::string_view text, Vec2 box = {600, 100}, Align align = Align::Left) {
    layout.Set(text, {.size = kSize, .align = align, .wrap = true}, {{}, box});
  }

  // Has to stand before layout, which is built from it: members are created in this order and
  // destroyed in the reverse one.
  Fonts fonts{DefaultAssetDir() / "fonts"};
  TextLayout layout{fonts};
};

TEST_F(TextLayoutTest, ArabicLettersTakeTheirJoinedFormsLamAlefIsOneGlyphAndLatinKeepsItsKerning) {
  const Fonts::GlyphId alone = Shape(U"ب").at(0).id;
  // From the left: the last letter, then the middle one, then the first.
  const auto word = Shape(U"ببب");
  ASSERT_EQ(word.size(), 3);
  // A cluster is the place in the text where a glyph's letters begin. The glyphs come from left to
  // right, so the first letter, cluster 0, is the last glyph.
  EXPECT_THAT((std::array{word[2].cluster, word[1].cluster, word[0].cluster}), testing::ElementsAre(0, 1, 2));
  const std::set<Fonts::GlyphId> forms{alone, word[0].id, word[1].id, word[2].id};
  EXPECT_EQ(forms.size(), 4) << "isolated, initial, medial and final forms";
  // Two characters go in, lam and alef, and one glyph comes out.
  EXPECT_EQ(Shape(U"لا").size(), 1);
  for (const Fonts::Glyph& glyph : Shape(U"مراحل جديدة")) EXPECT_NE(glyph.id, Fonts::kNoGlyph);

  const auto width = [&](std::u32string_view text) {
    std::vector<Fonts::Glyph> glyphs;
    fonts.Shape(text, 0, text.size(), 0, false, glyphs);
    return std::accumulate(glyphs.begin(), glyphs.end(), 0.0,
                           [](double sum, const Fonts::Glyph& glyph) { return sum + glyph.advance; });
  };
  // The pair set together must be narrower than the two letters measured alone, which have no
  // neighbour to move closer to.
  EXPECT_LT(width(U"AV"), width(U"A") + width(U"V")) << "Latin keeps its kerning";
}

TEST_F(TextLayoutTest, ThaiMarksSitOnTheirConsonantAndATonesAboveAVowelMark) {
  // 1.5 units at size 30, the overlap of ink that is tolerated between a mark and what it sits on.
  constexpr double kSlack = 0.05 * kSize;
  Set("ที่");
  // One cluster: the consonant, its vowel and its tone.
  ASSERT_EQ(layout.Letters().size(), 3);
  const Ink consonant = InkOf(layout.Letters()[0]);
  const Ink vowel = InkOf(layout.Letters()[1]);
  const Ink tone = InkOf(layout.Letters()[2]);
  for (const Ink& mark : {vowel, tone}) {
    // The middle of the mark has to lie over the consonant; its edges may reach past it.
    EXPECT_GT((mark.left + mark.right) / 2, consonant.left);
    EXPECT_LT((mark.left + mark.right) / 2, consonant.right);
    EXPECT_GE(mark.bottom, consonant.top - kSlack);
  }
  EXPECT_GE(tone.bottom, vowel.top - kSlack) << "stacked, not drawn over each other";
}

TEST_F(TextLayoutTest, ArabicStartsAtTheRightWithItsNumberReadFromTheLeft) {
  constexpr double kWidth = 1000;
  Set("Sale 80%", {kWidth, 100});
  EXPECT_NEAR(layout.Letters().front().pen.x, 0, 1);
  // Still aligned to the left as far as Set() is told, but a text read from the right begins at
  // the right edge.
  Set("خصم 80%", {kWidth, 100});
  ASSERT_EQ(layout.LineCount(), 1);
  const auto letters = layout.Letters();
  const TextLayout::Letter& last = letters.back();
  // A letter's advance is given for size 1, so it is multiplied by the size before it is added to
  // the pen.
  EXPECT_NEAR(last.pen.x + last.advance * layout.Size(), kWidth, 1);
  EXPECT_EQ(last.code, U'\u062e') << "the first letter is the rightmost";
  EXPECT_LT(LetterOf(U'8').pen.x, LetterOf(U'0').pen.x);
  // U+0645 ends the word and is therefore its leftmost letter, so being left of it means being
  // left of the whole word. From the left the line runs: sign, 8, 0, word.
  EXPECT_LT(LetterOf(U'0').pen.x, LetterOf(U'\u0645').pen.x) << "the number is read after the word";
  EXPECT_LT(LetterOf(U'%').pen.x, LetterOf(U'8').pen.x) << "and its sign after it, at its left";
}

TEST_F(TextLayoutTest, ThaiWrapsBetweenWordsAndArabicAtBlanks) {
  // Six times the letter size, too narrow for either text to fit on one line.
  constexpr double kWidth = 180;
  const struct {
    const char* text;
    std::vector<std::u32string_view> lineStarts;  // Words that a line may start with, besides the first.
  } cases[] = {
      {"ความคืบหน้าในด่านนี้จะหายไป", {U"คืบ", U"หน้า", U"ใน", U"ด่าน", U"นี้", U"จะ", U"หาย", U"ไป"}},
      {"سيضيع تقدمك في هذه المرحلة.", {U"تقدمك", U"في", U"هذه", U"المرحلة"}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.text);
    Set(each.text, {kWidth, 1000});
    EXPECT_GE(layout.LineCount(), 2);
    EXPECT_EQ(layout.Size(), kSize) << "wrapped, not shrunk";
    for (const TextLayout::Line& line : layout.Lines().subspan(1)) {
      // begin counts in Codes(), which keeps the order of reading, so a line's first word is found
      // at its start for Arabic too.
      const std::u32string_view rest = layout.Codes().substr(line.begin);
      EXPECT_TRUE(std::ranges::any_of(each.lineStarts, [&](auto word) { return rest.starts_with(word); }));
      // A line's width is also given for size 1: at size 30 it may be 6 at most.
      EXPECT_LE(line.width * layout.Size(), kWidth);
    }
  }
}

}  // namespace
}  // namespace trellway
