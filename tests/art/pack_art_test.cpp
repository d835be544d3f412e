/*
 * Tests how SVG files become sprites and how sprites are laid out on atlas pages. The fixture
 * writes small SVG files and a palette into a temporary folder, and the tests load them and look
 * at the resulting text, sizes and error messages. The layout test needs no files: it makes up
 * drawings by size alone.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "drawing.h"
#include "layout.h"

namespace trellway {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Drawings : public testing::Test {
 protected:
  // `--main` is grey unless the variant "red" overrides it, which lets the tests see whether a
  // variant took effect.
  Drawings() { Write("palette.css", ":root { --main: grey } .red { --main: #f00 }"); }
  ~Drawings() override { std::filesystem::remove_all(folder); }

  void Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories((folder / name).parent_path());
    // The stream is a temporary, so the file is closed and complete by the end of the statement.
    // Writing the same name again replaces the old text.
    std::ofstream(folder / name) << text;
  }

  // The process id keeps test processes that run side by side out of each other's folders. As a
  // member it is set before the constructor's body writes the palette.
  const std::filesystem::path folder = testing::TempDir() + "trellway-art-" + std::to_string(getpid());
};

TEST_F(Drawings, EachCombinationOfVariantsGetsItsOwnValues) {
  Write("shared.svg", "<svg><defs><g id='dot' fill='var(--main)'/></defs></svg>");
  // Two colours times two numbers make four sprites. They don't come in the order written: red is
  // listed first, yet jar_blue_1 is at 0 and jar_red_2 at 3.
  Write("board/jar.svg", R"svg(<svg stroke-width="9" width="10" height="5" data-scale="1.5" data-slice="1 2 3 4"
      data-variants="red blue * 1 2"><style>.2 { --top: 7 }</style>
      <use href="../shared.svg#dot" y="var(--top, 0)"/></svg>)svg");

  const std::vector<Drawing> drawings = LoadDrawings(folder);

  ASSERT_EQ(drawings.size(), 4u);
  EXPECT_EQ(drawings[0].name, "jar_blue_1");
  // Neither "blue" nor "1" sets anything, so the palette's root value and the fallback in
  // `var(--top, 0)` apply.
  EXPECT_THAT(drawings[0].svg, AllOf(HasSubstr(R"(href="#dot" y="0")"), HasSubstr("fill='grey'")));
  EXPECT_EQ(drawings[3].name, "jar_red_2");
  EXPECT_THAT(drawings[3].svg, AllOf(HasSubstr(R"(y="7")"), HasSubstr("fill='#f00'")));
  // The scale of 1.5 turns 10 by 5 into 15 by 7.5, and the half pixel goes up to 8.
  EXPECT_EQ(std::pair(drawings[3].pixelWidth, drawings[3].pixelHeight), std::pair(15, 8));
  EXPECT_THAT(drawings[3].slice, ElementsAre(1, 2, 3, 4));
}

TEST_F(Drawings, ALooseOneStaysOutOfTheAtlasesAndNeedsNoOtherFile) {
  Write("shared.svg", "<svg><defs><g id='dot' fill='var(--main)'/></defs></svg>");
  Write("icon.svg", R"svg(<svg width="4" height="4" data-variants="red"><use href="shared.svg#dot"/></svg>)svg");

  // Both files lie directly in the folder and not in a subfolder such as board, so neither becomes
  // an atlas sprite.
  EXPECT_THAT(LoadDrawings(folder), testing::IsEmpty());
  const Drawing icon = LoadLooseDrawing(folder / "icon.svg");
  // The shared shape is copied into the drawing with its colour filled in, and the link loses its
  // file name.
  EXPECT_THAT(icon.svg, AllOf(HasSubstr(R"(href="#dot")"), HasSubstr("<g id='dot' fill='#f00'/>")));
}

TEST_F(Drawings, AFaultyOneIsNamed) {
  // Valid by itself. It is there for the last case, where board/star.svg with the variant "red"
  // also yields a star_red.
  Write("ui/star_red.svg", R"(<svg width="1" height="1"></svg>)");
  const std::pair<const char*, const char*> cases[] = {
      {R"(<svg width="1"></svg>)", "height"},
      {R"(<svg width="1" height="1" data-slice="1 2"></svg>)", "data-slice"},
      {R"svg(<svg width="1" height="1" fill="var(--mian)"></svg>)svg", "no --mian"},
      {R"(<svg width="1" height="1"><style>:root { --a: var(--a) }</style></svg>)", "refers to itself"},
      {R"(<svg width="1" height="1" data-variants="red"></svg>)", "two sprites"},
  };
  // Each round overwrites the same file, so one fault is present at a time.
  for (const auto& [svg, complaint] : cases) {
    Write("board/star.svg", svg);
    EXPECT_THAT([&] { LoadDrawings(folder); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("star"), HasSubstr(complaint))));
  }
}

TEST(AtlasLayout, SpillsOverPagesWithEverySpriteClearOfTheOthers) {
  std::vector<Drawing> drawings;
  for (int i = 0; i < 100; ++i) {
    // Fixed steps give a varied but repeatable mix: widths from 20 to 519 and heights from 20 to
    // 419.
    drawings.push_back({.atlas = "board", .pixelWidth = 20 + i * 97 % 500, .pixelHeight = 20 + i * 61 % 400});
  }

  const std::vector<Page> pages = LayOutPages(drawings);

  EXPECT_EQ(pages.size(), 2u);
  size_t placed = 0;
  for (const Page& page : pages) {
    ASSERT_LE(std::max(page.width, page.height), 2048);
    // One cell for each pixel of the page. Every sprite marks its own area with its margin, and
    // finding a marked cell means that two overlap.
    std::vector<char> taken(page.width * page.height);
    for (const auto& [drawing, x, y] : page.placements) {
      ++placed;
      for (int row = y - page.margin; row < y + drawing->pixelHeight + page.margin; ++row) {
        const auto start = taken.begin() + row * page.width + x - page.margin;
        const int length = drawing->pixelWidth + 2 * page.margin;
        ASSERT_TRUE(row >= 0 && row < page.height && x >= page.margin && x - page.margin + length <= page.width);
        ASSERT_EQ(std::count(start, start + length, 1), 0);
        std::fill_n(start, length, 1);
      }
    }
  }
  // Catches sprites that were left out, which the overlap check can't see.
  EXPECT_EQ(placed, drawings.size());

  // As wide as a whole page, which leaves no room for margins, so it must be refused.
  drawings.push_back({.atlas = "board", .pixelWidth = 2048, .pixelHeight = 1});
  EXPECT_THROW(LayOutPages(drawings), std::runtime_error);
}

}  // namespace
}  // namespace trellway
