#include "platform/video/renderer.h"

#include <cstring>
#include <functional>
#include <numeric>
#include <set>

#include "platform/pictures.h"
#include "platform/platform_fixture.h"
#include "platform/video/memory_target.h"
#include "platform/video/page_file.h"
#include "platform/video/screenshot.h"

namespace trellway {
namespace {

using testing::ElementsAre;

constexpr Vec2 kScreen{100, 100};
constexpr Color kRed{1, 0, 0};

// Counts the work that the renderer asks for.
struct CountingTarget : MemoryTarget {
  using MemoryTarget::MemoryTarget;

  void DrawQuads(const Texture* texture, std::span<const SDL_Vertex> vertices, const SDL_Rect& clip,
                 bool opaque) override {
    ++batches;
    quads += static_cast<int>(vertices.size() / 4);
    firstUv = {vertices[0].tex_coord.x, vertices[0].tex_coord.y};
    opaqueBatches.push_back(opaque);
    MemoryTarget::DrawQuads(texture, vertices, clip, opaque);
  }

  std::unique_ptr<Texture> CreateTexture(int width, int height) override {
    if (onCreateTexture) onCreateTexture();
    return MemoryTarget::CreateTexture(width, height);
  }

  void Present(std::span<const SDL_Rect> changed) override { presented.emplace_back(changed.begin(), changed.end()); }

  int batches = 0;
  int quads = 0;
  Vec2 firstUv;
  std::vector<bool> opaqueBatches;
  std::vector<std::vector<SDL_Rect>> presented;
  std::function<void()> onCreateTexture;
};

// As a window that shows no help in keeping its last frame, so that each is drawn whole.
struct WholeFramesTarget : MemoryTarget {
  using MemoryTarget::MemoryTarget;
  bool KeepsPixels() const override { return false; }
};

// The columns and rows of the tiles that the areas touch.
void AddTilesOf(std::span<const SDL_Rect> areas, std::set<std::pair<int, int>>& tiles) {
  for (const SDL_Rect& area : areas) {
    for (int row = area.y / Renderer::kTileSize; row <= (area.y + area.h - 1) / Renderer::kTileSize; ++row) {
      for (int column = area.x / Renderer::kTileSize; column <= (area.x + area.w - 1) / Renderer::kTileSize; ++column)
        tiles.emplace(column, row);
    }
  }
}

struct RendererTest : PlatformTest {
  void Add(const Rect& rect, Color color, const SpriteData* sprite = nullptr, Blend blend = Blend::Alpha) {
    const auto corner = [&](Vec2 uv) { return DrawVertex{rect.min + rect.Size() * uv, uv, color}; };
    list.items.push_back(
        {DrawQuad{sprite, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, blend}, {{}, kScreen}});
  }

  // 0xRRGGBB at a screen point.
  int At(int x, int y) const {
    const auto* pixel = &target.Pixels()[((99 - y) * 200 + 50 + x) * 4];
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
  }

  // Draws the list both with a renderer that keeps what it drew and with a new one, which must give the same pixels;
  // returns the quads that the first drew, or -1 when the pixels differ.
  int DrawBothWays(Renderer& tracked, CountingTarget& drawn, int frame) {
    drawn.quads = 0;
    tracked.Draw(list);
    const SDL_Point size = drawn.Size();
    CountingTarget whole{size.x, size.y};
    Renderer(whole, GetSettings().assetDir).Draw(list);
    EXPECT_TRUE(whole.Pixels() == drawn.Pixels()) << "frame " << frame;
    return whole.Pixels() == drawn.Pixels() ? drawn.quads : -1;
  }

  // Draws the list for 20 frames, changing these items' alpha each frame, both ways; returns the quads that the last
  // frame drew.
  int QuadsOnceSteady(std::initializer_list<std::size_t> changing) {
    constexpr int kSide = 10 * Renderer::kTileSize;
    CountingTarget large{kSide, kSide};
    Renderer tracked{large, GetSettings().assetDir};
    int quads = 0;
    for (int frame = 0; frame < 20 && quads >= 0; ++frame) {
      for (const std::size_t item : changing) {
        std::get<DrawQuad>(list.items[item].shape).corners[0].color = kWhite.WithAlpha(0.5 + 0.04 * (frame % 10));
      }
      quads = DrawBothWays(tracked, large, frame);
    }
    return quads;
  }

  CountingTarget target{200, 100};  // Twice as wide as the screen, so there are bars.
  Renderer renderer{target, GetSettings().assetDir};
  DrawList list{kScreen};
};

TEST_F(RendererTest, BlendsClipsAndStaysInsideTheBars) {
  Add({{-50, 0}, {150, 100}}, {0, 0, 1});
  Add({{0, 0}, {20, 20}}, kRed.WithAlpha(0.2));
  Add({{20, 0}, {40, 20}}, kRed, nullptr, Blend::Additive);
  Add({{0, 50}, {100, 100}}, kWhite);
  list.items.back().clip = {{0, 80}, {30, 100}};
  renderer.Draw(list);
  EXPECT_EQ(At(-1, 50) | At(100, 50), 0);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(At(i, i), 0x3300cc) << "the quad's diagonal is filled once";
  EXPECT_EQ(At(30, 10), 0xff00ff);
  EXPECT_THAT((std::array{At(29, 80), At(30, 80), At(29, 79)}), ElementsAre(0xffffff, 0x0000ff, 0x0000ff));
  EXPECT_EQ(target.batches, 3) << "the opaque blue, the blended rest and the clipped white";
}

TEST_F(RendererTest, OnlyWhatHidesAllBelowItIsDrawnOpaque) {
  const Sprite background("bg_lobby_1");  // A page of its own, with no clear pixel.
  const Sprite candy("candy_red");
  struct Case {
    const SpriteData* sprite;
    double alpha;
    Blend blend;
    double uvScale;
    bool opaque;
  };
  const Case cases[] = {
      {background.Data(), 1, Blend::Alpha, 1, true},
      {background.Data(), 0.99, Blend::Alpha, 1, false},
      {background.Data(), 1, Blend::Additive, 1, false},
      {background.Data(), 1, Blend::Alpha, 1.2, false},
      {candy.Data(), 1, Blend::Alpha, 1, false},
      {nullptr, 1, Blend::Alpha, 1, true},
      {nullptr, 0.5, Blend::Alpha, 1, false},
  };
  std::vector<bool> expected;
  for (const Case& each : cases) {
    Add({{}, kScreen}, kWhite.WithAlpha(each.alpha), each.sprite, each.blend);
    for (DrawVertex& corner : std::get<DrawQuad>(list.items.back().shape).corners) corner.uv *= each.uvScale;
    // A small clip between the cases keeps each in a batch of its own; so small, it is not worth drawing opaque.
    Add({{}, {1, 1}}, kRed);
    list.items.back().clip = {{}, {1, 1}};
    expected.insert(expected.end(), {each.opaque, false});
  }
  ++list.releaseRequests;
  renderer.Draw(list);
  EXPECT_EQ(target.opaqueBatches, expected);
  EXPECT_EQ(At(50, 50), 0xffffff);
}

TEST_F(RendererTest, AQuadThatAddsNothingIsLeftOutAndLoadsNoPage) {
  const Sprite candy("candy_red");
  struct Case {
    Color color;
    Blend blend;
    bool drawn;
    double topRightAlpha = -1;  // Unless negative, that one corner's alpha.
  };
  const Case cases[] = {
      {kWhite.WithAlpha(0), Blend::Alpha, false},
      {kWhite.WithAlpha(0.001), Blend::Alpha, false},  // Rounds to clear.
      {kWhite.WithAlpha(0.003), Blend::Alpha, true},
      {kWhite.WithAlpha(0), Blend::Alpha, true, 0.5},
      {kWhite.WithAlpha(0), Blend::Additive, false},
      {{0, 0, 0}, Blend::Additive, false},  // Adds black.
      {{0, 0, 0}, Blend::Alpha, true},      // Hides what is below.
      {kWhite, Blend::Additive, true},
  };
  for (const Case& each : cases) {
    list.items.clear();
    Add({{}, kScreen}, each.color, candy.Data(), each.blend);
    if (each.topRightAlpha >= 0) std::get<DrawQuad>(list.items.back().shape).corners[2].color.a = each.topRightAlpha;
    CountingTarget fresh{200, 100};
    Renderer own{fresh, GetSettings().assetDir};
    own.Draw(list);
    const auto index = &each - cases;
    EXPECT_EQ(fresh.batches, each.drawn ? 1 : 0) << "case " << index;
    EXPECT_EQ(own.SpriteBytes() > 0, each.drawn) << "case " << index;
  }
}

// A large round sprite is drawn as an octagon, and a ring as eight quads around its hole, looking just as a quad
// would: the same sprite drawn as four quarters, which are never cut, gives the same pixels.
TEST_F(RendererTest, OnlyTheShapeOfALargeRoundSpriteIsShaded) {
  const auto draw = [&](const Sprite& sprite, int parts) {
    // A square turned by a third of a right angle, four pixels a unit.
    const Vec2 middle = kScreen / 2.0;
    const auto at = [&](const Vec2& uv) { return Affine::Pose(middle, 30, {1, 1}).Apply((uv - 0.5) * 90.0); };
    DrawList own{kScreen};
    const double step = 1.0 / parts;
    for (int i = 0; i < parts; ++i) {
      for (int j = 0; j < parts; ++j) {
        const auto corner = [&](double u, double v) {
          const Vec2 uv{(i + u) * step, (j + v) * step};
          return DrawVertex{at(uv), uv, Color{0.9, 0.8, 0.7, 0.8}};
        };
        own.items.push_back(
            {DrawQuad{sprite.Data(), {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}}, {{}, kScreen}});
      }
    }
    auto drawn = std::make_unique<CountingTarget>(400, 400);
    Renderer(*drawn, GetSettings().assetDir).Draw(own);
    return drawn;
  };
  for (const auto& [name, quads] : {std::pair{"fx_ring", 8}, {"fx_glow", 3}}) {
    const Sprite sprite(name);
    const auto whole = draw(sprite, 1);
    const auto quarters = draw(sprite, 2);
    EXPECT_EQ(whole->quads, quads) << name;
    EXPECT_EQ(quarters->quads, 4) << name;
    int worst = 0;
    for (std::size_t i = 0; i < whole->Pixels().size(); ++i) {
      worst = std::max(worst, std::abs(whole->Pixels()[i] - quarters->Pixels()[i]));
    }
    EXPECT_LE(worst, 1) << name;
  }
}

TEST_F(RendererTest, APictureSurvivesAFileAndIsDrawnUprightWithNoFringeAlsoOnceItsTextureWasReleased) {
  // Red above a clear pixel that happens to be green.
  Screenshot{1, 2, {255, 0, 0, 255, 0, 255, 0, 0}}.SavePng(folder.Path() / "picture.png");
  const std::string bytes = ReadFile(folder.Path() / "picture.png").value();
  const Sprite picture = DecodePicture(bytes);
  for (const int releases : {0, 1}) {
    list.items.clear();
    list.releaseRequests = releases;
    // A frame without it, which lets its texture go when the game asks for unused pictures to be released.
    renderer.Draw(list);
    if (releases > 0) EXPECT_EQ(renderer.SpriteBytes(), 0);
    Add({{}, kScreen}, kWhite, picture.Data());
    renderer.Draw(list);
    EXPECT_EQ(At(50, 95), 0xff0000) << releases;
    EXPECT_EQ(At(50, 50) & 0xffff, 0) << releases;
    EXPECT_EQ(At(50, 5), 0) << releases;
  }
  for (const std::string& bad : {std::string(), std::string("<html>"), bytes.substr(0, 40)})
    EXPECT_FALSE(DecodePicture(bad));
}

TEST_F(RendererTest, AnAreaOfAPageAtHalfSizeIsThatAreaOfTheWholePageAtHalfSize) {
  const PageFile file(GetSettings().assetDir / "art", Sprite("rays").Data()->page);
  const SdlPtr<SDL_Surface> whole = file.HalfSize();
  ASSERT_TRUE(whole);
  // Up to the last column and row, which a page of odd size takes from one of the file's.
  const SDL_Rect area{whole->w / 3, whole->h / 3, whole->w - whole->w / 3, whole->h - whole->h / 3};
  const SdlPtr<SDL_Surface> part = file.HalfSize(area);
  ASSERT_TRUE(part);
  for (int y = 0; y < area.h; ++y) {
    const auto* expected = static_cast<const Uint8*>(whole->pixels) + (area.y + y) * whole->pitch + area.x * 4;
    const auto* actual = static_cast<const Uint8*>(part->pixels) + y * part->pitch;
    ASSERT_EQ(std::memcmp(expected, actual, static_cast<std::size_t>(area.w) * 4), 0) << "row " << y;
  }
}

TEST_F(RendererTest, APageLoadsWhenSeenAndGoesOnRequestWhenUnused) {
  const Sprite candy("candy_red");
  Add({{200, 0}, {300, 100}}, kWhite, candy.Data());
  renderer.Draw(list);
  EXPECT_EQ(renderer.SpriteBytes(), 0);
  Add({{}, kScreen}, kWhite, candy.Data());
  ++list.releaseRequests;
  renderer.Draw(list);
  EXPECT_GT(At(50, 40) >> 16, 2 * (At(50, 40) & 0xff));
  list.items.clear();
  renderer.Draw(list);
  EXPECT_GT(renderer.SpriteBytes(), 0);
  ++list.releaseRequests;
  renderer.Draw(list);
  EXPECT_EQ(renderer.SpriteBytes(), 0);
}

// A screen shown at up to a pixel a unit is drawn from the pages made at that density, and one shown larger from the
// full pages, which load as it crosses that line: the same candy from a page of its own density each time.
TEST_F(RendererTest, PagesAreOfTheDensityThatTheScreenIsShownAt) {
  const Sprite candy("candy_red");
  const std::vector<SpriteData> onePixelSprites = ReadSpriteTable(GetSettings().assetDir / "art" / "1px");
  const auto onePixelPlace = std::ranges::find(onePixelSprites, candy.Name(), &SpriteData::name);
  ASSERT_NE(onePixelPlace, onePixelSprites.end());
  const PageFile fullPage(GetSettings().assetDir / "art", candy.Data()->page);
  const PageFile onePixelPage(GetSettings().assetDir / "art", "1px/" + onePixelPlace->page);
  ASSERT_TRUE(fullPage.Picture() && onePixelPage.Picture());
  int made = 0;
  target.onCreateTexture = [&] { ++made; };
  struct Case {
    Vec2 screen;  // On the target of 200 x 100 pixels.
    bool onePixel;
  };
  for (const Case& each : {Case{{200, 100}, true}, {{100, 50}, false}, {{200, 100}, true}, {{150, 75}, false}}) {
    DrawList shown{each.screen};
    const auto corner = [&](Vec2 uv) { return DrawVertex{each.screen * uv, uv, kWhite}; };
    shown.items.push_back(
        {DrawQuad{candy.Data(), {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}}, {{}, each.screen}});
    made = 0;
    renderer.Draw(shown);
    // Those of the other density went as the line was crossed, so each crossing loads the page again.
    ASSERT_EQ(made, 1) << each.screen.x;
    // The candy's first texel, on its page of either density.
    const double pageWidth = (each.onePixel ? onePixelPage : fullPage).Picture()->w;
    const int x = each.onePixel ? onePixelPlace->x : candy.Data()->x;
    EXPECT_NEAR(target.firstUv.x, x / pageWidth, 1e-6) << each.screen.x;
  }
}

TEST_F(RendererTest, ANewScenesPagesLoadOnlyOnceTheLastOnesAreGone) {
  const Sprite candy("candy_red");
  const Sprite background("bg_lobby_1");
  const auto show = [&](const Sprite& sprite) {
    list.items.clear();
    Add({{}, kScreen}, kWhite, sprite.Data());
  };
  show(candy);
  renderer.Draw(list);
  show(background);
  ++list.releaseRequests;
  std::vector<size_t> bytesBeforeLoading;
  target.onCreateTexture = [&] { bytesBeforeLoading.push_back(renderer.SpriteBytes()); };
  renderer.Draw(list);
  EXPECT_THAT(bytesBeforeLoading, ElementsAre(0)) << "the candy's page was gone before the background's loaded";
  EXPECT_GT(renderer.SpriteBytes(), 0);
}

TEST_F(RendererTest, TextHasItsOutlineAndSpanAndKeepsItsGlyphsWhileScaled) {
  const TextStyle style{.size = 80, .outlineWidth = 6, .outlineColor = {0, 1, 0}};
  list.items.push_back(
      {DrawText{.text = "<color=#ff0000>I</color>", .style = &style, .toScreen = {.origin = {50, 50}}}, {{}, kScreen}});
  renderer.Draw(list);
  EXPECT_THAT((std::array{At(50, 50), At(42, 50), At(57, 50), At(50, 81), At(50, 18), At(30, 50)}),
              ElementsAre(0xff0000, 0x00ff00, 0x00ff00, 0x00ff00, 0x00ff00, 0));
  const Vec2 glyph = target.firstUv;
  std::get<DrawText>(list.items[0].shape).toScreen = Affine::Pose({50, 50}, 0, {0.4, 0.4});
  renderer.Draw(list);
  EXPECT_EQ(target.firstUv, glyph);
}

TEST_F(RendererTest, ALetterLiesOverItsOutlineAndItsShadowUnderBothInTwoQuads) {
  const TextStyle style{
      .size = 80, .outlineWidth = 6, .outlineColor = {0, 1, 0}, .shadowOffset = {0, -12}, .shadowColor = {0, 0, 1}};
  list.items.push_back(
      {DrawText{.text = "I", .style = &style, .toScreen = {.origin = {50, 50}}, .top = kRed, .bottom = kRed},
       {{}, kScreen}});
  renderer.Draw(list);
  EXPECT_THAT((std::array{At(50, 50), At(50, 40), At(42, 50), At(50, 18), At(50, 12), At(30, 50)}),
              ElementsAre(0xff0000, 0xff0000, 0x00ff00, 0x00ff00, 0x0000ff, 0));
  EXPECT_EQ(target.quads, 2);
}

// A screen of 100 units on ten tiles a side, so that a tile is 10 units.
TEST_F(RendererTest, AStillFrameDrawsAndShowsNothingAndAMovedSpriteRedrawsOnlyTheTilesItLeftAndEntered) {
  constexpr int kSide = 10 * Renderer::kTileSize;
  CountingTarget large{kSide, kSide};
  Renderer tracked{large, GetSettings().assetDir};
  const Sprite candy("candy_red");
  Add({{}, kScreen}, {0.2, 0.3, 0.4});
  // Well inside the tile of column 1 and row 2 from the top, and then inside that of column 4 and row 4.
  Add({{12.5, 72.5}, {17.5, 77.5}}, kWhite, candy.Data());
  const auto tilesOf = [](const std::vector<SDL_Rect>& areas) {
    std::set<std::pair<int, int>> tiles;
    AddTilesOf(areas, tiles);
    return tiles;
  };
  const auto draw = [&] {
    large.quads = large.batches = 0;
    large.presented.clear();
    return [](std::span<const SDL_Rect> areas) {
      return std::vector<SDL_Rect>(areas.begin(), areas.end());
    }(tracked.Draw(list));
  };

  EXPECT_EQ(tilesOf(draw()).size(), 100) << "the first frame is drawn whole";
  EXPECT_THAT(draw(), testing::IsEmpty());
  EXPECT_EQ(large.quads, 0);
  EXPECT_THAT(large.presented, testing::IsEmpty());

  for (DrawVertex& corner : std::get<DrawQuad>(list.items[1].shape).corners) corner.position += Vec2{30, -20};
  const std::vector<SDL_Rect> moved = draw();
  EXPECT_THAT(tilesOf(moved), ElementsAre(std::pair{1, 2}, std::pair{4, 4}));
  EXPECT_EQ(large.quads, 3) << "the backdrop in both tiles and the candy in its new one";
  // Of 16 pixels a side, with one more each way for rounding.
  for (const SDL_Rect& area : moved) EXPECT_LE(std::max(area.w, area.h), 19) << "only where the candy was or is";
  ASSERT_EQ(large.presented.size(), 1);
  EXPECT_EQ(tilesOf(large.presented[0]), tilesOf(moved));
  CountingTarget whole{kSide, kSide};
  Renderer(whole, GetSettings().assetDir).Draw(list);
  EXPECT_TRUE(whole.Pixels() == large.Pixels());

  tracked.DrawWholeNext();
  EXPECT_EQ(tilesOf(draw()).size(), 100) << "as after the window was exposed";
}

TEST_F(RendererTest, WhatAnOpaqueQuadHidesIsNotRedrawnWhenItChanges) {
  CountingTarget large{640, 640};
  Renderer tracked{large, GetSettings().assetDir};
  Add({{10, 40}, {30, 60}}, kRed);
  Add({{0, 0}, {50, 100}}, {0, 0, 1});  // Opaque, over the left half.
  tracked.Draw(list);
  const auto moveAndPaint = [&](double by, const Color& color) {
    for (DrawVertex& corner : std::get<DrawQuad>(list.items[0].shape).corners) {
      corner.position.x += by;
      corner.color = color;
    }
    return tracked.Draw(list).empty();
  };
  EXPECT_TRUE(moveAndPaint(5, {0, 1, 0})) << "still hidden";
  EXPECT_FALSE(moveAndPaint(30, {0, 1, 0})) << "half of it shows";
  const auto* pixel = &large.Pixels()[(320 * 640 + 352) * 4];
  EXPECT_THAT((std::array{pixel[0], pixel[1], pixel[2]}), ElementsAre(0, 255, 0));
}

// A round opaque sprite hides what lies below it wherever its disc does, also beyond the square within the disc.
TEST_F(RendererTest, WhatARoundOpaqueSpriteHidesOutsideTheSquareWithinItIsNotRedrawn) {
  constexpr int kSide = 10 * Renderer::kTileSize;
  CountingTarget large{kSide, kSide};
  Renderer tracked{large, GetSettings().assetDir};
  const Sprite wheel("wheel_daily");
  // Within the third tile of the fifth row from the top: inside the disc, left of the square within it.
  Add({{21, 51}, {29, 59}}, kRed);
  Add({{10, 10}, {90, 90}}, kWhite, wheel.Data());
  tracked.Draw(list);
  std::get<DrawQuad>(list.items[0].shape).corners[0].color = Color{0, 1, 0};
  EXPECT_THAT(tracked.Draw(list), testing::IsEmpty());
  EXPECT_EQ(DrawBothWays(tracked, large, 1), 0);
}

// What lies below a quad that keeps changing is drawn once more into the under-layer, and then copied from it.
TEST_F(RendererTest, WhatLiesBelowAQuadThatKeepsChangingIsCopiedFromTheUnderLayer) {
  constexpr int kSide = 10 * Renderer::kTileSize;
  CountingTarget large{kSide, kSide};
  Renderer tracked{large, GetSettings().assetDir};
  Add({{}, kScreen}, {0.2, 0.3, 0.4});
  Add({{10, 10}, {90, 90}}, kRed.WithAlpha(0.5));
  Add({{20, 20}, {80, 80}}, Color{0, 1, 0}.WithAlpha(0.5));
  Add({{40, 40}, {60, 60}}, kWhite);  // The one that keeps changing.
  Add({{45, 45}, {55, 55}}, Color{0, 0, 1}.WithAlpha(0.5));
  const auto step = [&](int frame) {
    std::get<DrawQuad>(list.items[3].shape).corners[0].color = Color{1, 1, 1}.WithAlpha(0.5 + 0.04 * (frame % 10));
    return DrawBothWays(tracked, large, frame);
  };
  tracked.Draw(list);
  const int before = step(0);
  EXPECT_EQ(before, 5) << "redrawn from the backdrop up";
  int quads = 0;
  for (int frame = 1; frame < 20; ++frame) quads = step(frame);
  EXPECT_EQ(quads, 2) << "only the changing quad and the one over it";
  tracked.DrawWholeNext();
  step(20);
  EXPECT_EQ(step(21), 5) << "the under-layer is filled again only once what it held may be lost";
}

// A quad that keeps changing over most of the screen, as the rays behind a popup do, still costs only itself and what
// lies over it once the under-layer holds the rest: copying counts for little against drawing the frame whole.
TEST_F(RendererTest, AChangeOverMostOfTheScreenIsRedrawnOverTheUnderLayer) {
  Add({{}, kScreen}, {0.2, 0.3, 0.4});
  Add({{5, 5}, {95, 95}}, kRed.WithAlpha(0.5));
  Add({{2, 2}, {98, 98}}, kWhite);  // The one that keeps changing.
  Add({{40, 40}, {60, 60}}, Color{0, 0, 1}.WithAlpha(0.5));
  EXPECT_EQ(QuadsOnceSteady({2}), 2);
}

// Two neighbouring quads that keep changing share one pass over the under-layer, from the lower of them, unless what
// the layer holds below the upper one lies above the lower one, which would then be drawn twice there.
TEST_F(RendererTest, NeighboursOverTheUnderLayerShareAPassOnlyWhereNothingHeldLiesAboveTheLowerOne) {
  struct Case {
    bool heldBetween;
    int quads;
  };
  for (const Case& each : {Case{false, 2}, Case{true, 5}}) {
    SCOPED_TRACE(each.heldBetween ? "a quad held under the upper one" : "the same layers under both");
    list.items.clear();
    Add({{}, kScreen}, {0.2, 0.3, 0.4});
    Add({{10, 10}, {90, 90}}, kRed.WithAlpha(0.5));
    // Each within a tile of its own, side by side.
    const Rect lower{{21, 21}, {29, 29}};
    const Rect upper{{31, 21}, {39, 29}};
    Add(lower, kWhite);
    if (each.heldBetween) Add(upper, Color{0, 1, 0}.WithAlpha(0.5));
    Add(upper, kWhite);
    EXPECT_EQ(QuadsOnceSteady({2, list.items.size() - 1}), each.quads);
  }
}

// A round sprite changes no pixel beyond its reach of its middle, so that as it turns only the tiles within that
// reach are redrawn, the same ones however far it has turned, and not those under its corners.
TEST_F(RendererTest, ATurningRoundSpriteRedrawsOnlyTheTilesWithinItsReach) {
  constexpr int kSide = 10 * Renderer::kTileSize;
  CountingTarget large{kSide, kSide};
  Renderer tracked{large, GetSettings().assetDir};
  const Sprite rays("rays");
  TextureCache cache{large, GetSettings().assetDir / "art"};
  const double reach = cache.Use(*rays.Data()).FootprintOf(*rays.Data()).reach;
  // Else its corners would reach no further at a right angle's half.
  ASSERT_LT(reach, 1.15);
  Add({{}, kScreen}, {0.2, 0.3, 0.4});
  Add({{25, 25}, {75, 75}}, kWhite, rays.Data());
  const std::array<DrawVertex, 4> upright = std::get<DrawQuad>(list.items[1].shape).corners;
  tracked.Draw(list);

  std::set<std::pair<int, int>> redrawn;
  for (int degrees = 5; degrees <= 45; degrees += 5) {
    auto& corners = std::get<DrawQuad>(list.items[1].shape).corners;
    const Affine turned = Affine::Pose(kScreen / 2.0, degrees, {1, 1});
    for (std::size_t i = 0; i < corners.size(); ++i)
      corners[i].position = turned.Apply(upright[i].position - kScreen / 2.0);
    AddTilesOf(tracked.Draw(list), redrawn);
    CountingTarget whole{kSide, kSide};
    Renderer(whole, GetSettings().assetDir).Draw(list);
    EXPECT_TRUE(whole.Pixels() == large.Pixels()) << degrees << " degrees";
  }
  // In pixels, with one more each way for rounding.
  const double pixelsPerUnit = kSide / kScreen.x;
  const int first = static_cast<int>(std::floor((50 - 25 * reach) * pixelsPerUnit) - 1) / Renderer::kTileSize;
  const int last = static_cast<int>(std::ceil((50 + 25 * reach) * pixelsPerUnit) + 1) / Renderer::kTileSize;
  std::set<std::pair<int, int>> within;
  for (int row = first; row <= last; ++row) {
    for (int column = first; column <= last; ++column) within.emplace(column, row);
  }
  EXPECT_EQ(redrawn, within);
}

// The rays look the same every twelfth of a turn. Turning in place, they come to be drawn from pictures of that share
// of a turn, each made once as they reach its angle; a drawing that does not repeat so is drawn turned every frame.
TEST_F(RendererTest, ASpriteThatKeepsTurningIsDrawnFromPicturesOfItsShareOfATurn) {
  constexpr int kSide = 10 * Renderer::kTileSize;
  constexpr double kDegreesAFrame = 0.4;
  constexpr int kFramesAShare = 75;
  // A wedge, which only a full turn brings back.
  std::vector<std::uint8_t> wedge(64 * 64 * 4);
  for (int y = 0; y < 64; ++y) {
    for (int x = y / 2; x < 64 - y / 2; ++x) std::fill_n(&wedge[(y * 64 + x) * 4], 4, 255);
  }
  const Sprite wedgeSprite = Sprite::FromPixels(64, 64, std::move(wedge));
  for (const auto& [sprite, pictured] : {std::pair{Sprite("rays"), true}, {wedgeSprite, false}}) {
    SCOPED_TRACE(sprite.Name());
    list.items.clear();
    Add({{}, kScreen}, {0.2, 0.3, 0.4});
    // The second like the first, whole pixels on, which the same pictures serve.
    Add({{25, 25}, {75, 75}}, kWhite.WithAlpha(0.8), sprite.Data());
    Add({{35, 15}, {85, 65}}, kWhite.WithAlpha(0.8), sprite.Data());
    const std::array<DrawVertex, 4> upright = std::get<DrawQuad>(list.items[1].shape).corners;
    CountingTarget tracked{kSide, kSide};
    WholeFramesTarget whole{kSide, kSide};
    Renderer trackedRenderer{tracked, GetSettings().assetDir};
    Renderer wholeRenderer{whole, GetSettings().assetDir};
    std::vector<int> texturesMade;
    tracked.onCreateTexture = [&] { ++texturesMade.back(); };
    double worst = 0;
    double worstMean = 0;
    for (int frame = 0; frame < 25 + 2 * kFramesAShare; ++frame) {
      const double degrees = 10 + frame * kDegreesAFrame;
      for (const Vec2& moved : {Vec2{}, Vec2{10, -10}}) {
        auto& corners = std::get<DrawQuad>(list.items[moved == Vec2{} ? 1 : 2].shape).corners;
        const Affine turned = Affine::Pose(kScreen / 2.0 + moved, degrees, {1, 1});
        for (std::size_t i = 0; i < corners.size(); ++i)
          corners[i].position = turned.Apply(upright[i].position - kScreen / 2.0);
      }
      texturesMade.push_back(0);
      trackedRenderer.Draw(list);
      wholeRenderer.Draw(list);
      ASSERT_TRUE(tracked.Pixels() == whole.Pixels()) << "frame " << frame;
      // Beside the sprite drawn turned, as a new renderer does.
      if (frame % 5 != 0) continue;
      CountingTarget turned{kSide, kSide};
      Renderer(turned, GetSettings().assetDir).Draw(list);
      double total = 0;
      for (std::size_t i = 0; i < turned.Pixels().size(); ++i) {
        const double difference = std::abs(static_cast<double>(turned.Pixels()[i]) - tracked.Pixels()[i]);
        worst = std::max(worst, difference);
        total += difference;
      }
      worstMean = std::max(worstMean, total / static_cast<double>(turned.Pixels().size()));
    }
    const auto madeIn = [&](int from, int to) {
      return std::accumulate(texturesMade.begin() + from, texturesMade.begin() + to, 0);
    };
    EXPECT_EQ(madeIn(0, 24), 1) << "its page, while it is drawn turned";
    if (pictured) {
      EXPECT_GT(madeIn(24, 25 + kFramesAShare), kFramesAShare * 3 / 4) << "about one picture a frame";
      EXPECT_EQ(madeIn(25 + kFramesAShare + 5, 25 + 2 * kFramesAShare), 0) << "the same pictures a share on";
      // An edge moved by at most a third of a pixel.
      EXPECT_LE(worst, 255 / 3);
      EXPECT_LE(worstMean, 0.5);
    } else {
      EXPECT_EQ(madeIn(24, 25 + 2 * kFramesAShare), 0);
      EXPECT_EQ(worst, 0);
    }
  }
}

// Turning in steps a few frames apart, as idle motions do, it is drawn only in the frames of its steps; it still comes
// to be drawn from pictures, and is drawn as a renderer that draws every frame whole draws it.
TEST_F(RendererTest, ASpriteThatTurnsInStepsIsStillDrawnFromPictures) {
  constexpr int kSide = 10 * Renderer::kTileSize;
  constexpr int kFramesAStep = 4;
  Add({{}, kScreen}, {0.2, 0.3, 0.4});
  Add({{25, 25}, {75, 75}}, kWhite.WithAlpha(0.8), Sprite("rays").Data());
  const std::array<DrawVertex, 4> upright = std::get<DrawQuad>(list.items[1].shape).corners;
  CountingTarget tracked{kSide, kSide};
  WholeFramesTarget whole{kSide, kSide};
  Renderer trackedRenderer{tracked, GetSettings().assetDir};
  Renderer wholeRenderer{whole, GetSettings().assetDir};
  int picturesMade = 0;
  tracked.onCreateTexture = [&] { ++picturesMade; };
  int framesDrawn = 0;
  for (int frame = 0; frame < 50 * kFramesAStep; ++frame) {
    const Affine turned = Affine::Pose(kScreen / 2.0, 10 + 0.4 * (frame / kFramesAStep), {1, 1});
    auto& corners = std::get<DrawQuad>(list.items[1].shape).corners;
    for (std::size_t i = 0; i < corners.size(); ++i)
      corners[i].position = turned.Apply(upright[i].position - kScreen / 2.0);
    framesDrawn += trackedRenderer.Draw(list).empty() ? 0 : 1;
    wholeRenderer.Draw(list);
    ASSERT_TRUE(tracked.Pixels() == whole.Pixels()) << "frame " << frame;
  }
  EXPECT_EQ(framesDrawn, 50);
  // Its page, and a picture for most of the steps after the first 25.
  EXPECT_GT(picturesMade, 1 + 20);
}

// A tile that keeps changing over the same layers takes them into the under-layer even while a neighbour that changes
// unsteadily has it redrawn whole with itself, so that once the neighbour settles it is at once redrawn over the layer.
TEST_F(RendererTest, ATileRedrawnWholeWithAnUnsteadyNeighbourStillFillsTheUnderLayer) {
  constexpr int kSide = 10 * Renderer::kTileSize;
  CountingTarget large{kSide, kSide};
  Renderer tracked{large, GetSettings().assetDir};
  Add({{}, kScreen}, {0.2, 0.3, 0.4});
  Add({{10, 10}, {90, 90}}, kRed.WithAlpha(0.5));
  Add({{21, 21}, {29, 29}}, kWhite);  // Keeps changing.
  // In the next tile, one and then the other changes.
  Add({{31, 21}, {39, 29}}, Color{0, 1, 0}.WithAlpha(0.5));
  Add({{32, 22}, {38, 28}}, Color{0, 0, 1}.WithAlpha(0.5));
  const auto frame = [&](int index, bool neighbourChanges) {
    const Color changed = kWhite.WithAlpha(0.5 + 0.04 * (index % 10));
    std::get<DrawQuad>(list.items[2].shape).corners[0].color = changed;
    if (neighbourChanges) std::get<DrawQuad>(list.items[3 + index % 2].shape).corners[0].color = changed;
    return DrawBothWays(tracked, large, index);
  };
  tracked.Draw(list);
  for (int index = 0; index < 20; ++index) frame(index, true);
  EXPECT_EQ(frame(20, false), 1) << "only the changing quad, over what the layer already holds";
}

TEST_F(RendererTest, TextWrapsAndShrinksIntoItsBox) {
  Fonts fonts(GetSettings().assetDir / "fonts");
  TextLayout layout(fonts);
  struct Case {
    const char* text;
    bool wrap;
    Vec2 box;
    int lines;
    bool shrunk;
  };
  const Case cases[] = {
      {"sweet little candy", false, {400, 40}, 1, false}, {"sweet little candy", false, {100, 40}, 1, true},
      {"sweet little candy", true, {100, 200}, 3, false}, {"sweet little candy", true, {170, 50}, 2, true},
      {"marshmallow", true, {130, 200}, 1, true},         {"one\n\ntwo", false, {400, 200}, 3, false},
      {"消除所有的糖果", true, {130, 200}, 2, false},     {"Привет", false, {60, 40}, 1, true},
      {"\xe4\xb8 <color=#1", true, {400, 40}, 1, false},  {"", true, {100, 40}, 1, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.text);
    layout.Set(each.text, {.size = 30, .wrap = each.wrap}, {{}, each.box});
    EXPECT_EQ(layout.LineCount(), each.lines);
    EXPECT_EQ(layout.Size() < 30, each.shrunk);
    for (const TextLayout::Letter& letter : layout.Letters()) {
      if (letter.code <= U' ') continue;
      EXPECT_GT(letter.advance, 0);
      EXPECT_TRUE(letter.pen.x > -0.01 && letter.pen.x + letter.advance * layout.Size() < each.box.x + 0.01);
      EXPECT_TRUE(letter.pen.y > 0 && letter.pen.y + TextLayout::kCapHeight * layout.Size() < each.box.y);
    }
  }
}

}  // namespace
}  // namespace trellway
