/*
 * Tests how drawing reaches the window: which changed areas are merged before copying, when
 * shading stays on one core, and whether the GPU gives the same picture as the memory target. The
 * first two are plain logic and run anywhere. The last needs a display and is skipped without one;
 * it runs one drawing routine on both targets and compares their pixels.
 */
#include "platform/video/gpu_target.h"

#include <array>
#include <cstdlib>

#include <SDL_opengl.h>
#include <gmock/gmock.h>

#include "platform/video/memory_target.h"

namespace trellway {
namespace {

// SDL_Rect has no equality operator, so matchers compare through SDL's own function.
MATCHER_P(IsRect, rect, "") { return SDL_RectEquals(&arg, &rect); }

TEST(GpuTargetTest, ChangedAreasAreCopiedTogetherWhereTheirUnionAddsFewPixels) {
  struct Case {
    const char* what;
    std::vector<SDL_Rect> changed;
    std::vector<SDL_Rect> copied;
  };
  // Joining the two near squares copies 32 x 96 pixels, 1024 more than they hold, while joining
  // the wide rows would copy 720 x 232, some 120,000 more. A joined area takes the place of the
  // first of its parts, and the order is checked.
  const Case cases[] = {
      {"side by side", {{0, 0, 32, 32}, {32, 0, 32, 32}}, {{0, 0, 64, 32}}},
      {"in opposite corners", {{0, 0, 32, 32}, {688, 1248, 32, 32}}, {{0, 0, 32, 32}, {688, 1248, 32, 32}}},
      {"two near and one far",
       {{0, 0, 32, 32}, {600, 1000, 64, 64}, {0, 64, 32, 32}},
       {{0, 0, 32, 96}, {600, 1000, 64, 64}}},
      {"wide rows far apart", {{0, 0, 720, 32}, {0, 200, 720, 32}}, {{0, 0, 720, 32}, {0, 200, 720, 32}}},
  };
  for (const Case& each : cases) {
    // Joined in place, so the constant case is copied first.
    std::vector<SDL_Rect> areas = each.changed;
    JoinForCopying(areas);
    std::vector<testing::Matcher<SDL_Rect>> expected;
    for (const SDL_Rect& rect : each.copied) expected.push_back(IsRect(rect));
    EXPECT_THAT(areas, testing::ElementsAreArray(expected)) << each.what;
  }
}

// Shading shares one core only once frames have shaded little for some frames running, and spreads again at once.
TEST(GpuTargetTest, ShadingSharesACoreOnlyWhileFramesStaySmall) {
  constexpr long kScreen = 720 * 1280;
  // The largest frame that still counts as small; one pixel more, as in thenLarge, counts as
  // large.
  constexpr long kSmall = kScreen / SharedShading::kSmallShare;
  struct Case {
    const char* what;
    std::vector<long> shaded;
    bool shared;
  };
  const std::vector<long> steady(SharedShading::kSmallFrames, kSmall);
  std::vector<long> thenLarge = steady;
  thenLarge.push_back(kSmall + 1);
  std::vector<long> settledAgain = thenLarge;
  // After a large frame the count starts from nothing, so a full run of small frames is needed
  // again.
  settledAgain.insert(settledAgain.end(), steady.begin(), steady.end());
  std::vector<long> oneShort(steady.begin() + 1, steady.end());
  const Case cases[] = {
      {"small for long enough", steady, true},
      {"one frame short", oneShort, false},
      {"then one large frame", thenLarge, false},
      {"small for long enough again", settledAgain, true},
      {"whole frames", {kScreen, kScreen, kScreen, kScreen, kScreen, kScreen}, false},
  };
  for (const Case& each : cases) {
    SharedShading sharing;
    bool shared = false;
    // Called once a frame, as the object carries the run of small frames between calls; only the
    // answer for the last frame is checked.
    for (const long pixels : each.shaded) shared = sharing.Shared(pixels, kScreen);
    EXPECT_EQ(shared, each.shared) << each.what;
  }
}

// Upright, translucent, clipped and copied from the under-layer: the window's own shaders and textures, on software
// GL's fastest paths, give the pixels of the memory target, with their channels and rows in the same order.
TEST(GpuTargetTest, TheWindowDrawsWhatTheMemoryTargetDraws) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no display";
  // Declared before the window and the target, so it is destroyed after them and video shuts down
  // last.
  struct Quit {
    ~Quit() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  } quit;
  constexpr int kWidth = 96;
  constexpr int kHeight = 64;
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const SdlPtr<SDL_Window> window(
      SDL_CreateWindow("test", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
  ASSERT_TRUE(window) << SDL_GetError();
  GpuTarget gpu(window.get());
  MemoryTarget memory(kWidth, kHeight);

  const auto quad = [](float left, float top, float right, float bottom, SDL_Color color) {
    return std::array<SDL_Vertex, 4>{SDL_Vertex{{left, top}, color, {0, 0}}, SDL_Vertex{{right, top}, color, {1, 0}},
                                     SDL_Vertex{{right, bottom}, color, {1, 1}},
                                     SDL_Vertex{{left, bottom}, color, {0, 1}}};
  };
  const auto draw = [&](RenderTarget& target) {
    // Red, green, and two half clear, premultiplied; its first row is its top.
    constexpr std::array<std::uint8_t, 16> kPicture{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 128, 128, 64, 64, 64, 128};
    std::unique_ptr<Texture> texture = target.CreateTexture(2, 2);
    // The pitch is 8 bytes: two pixels of four.
    texture->Write({0, 0, 2, 2}, kPicture.data(), 8);
    const SDL_Rect whole{0, 0, kWidth, kHeight};
    target.DrawUnder(true);
    target.Clear(whole);
    // The under-layer gets a different colour above and below the middle, so a copy with its rows
    // reversed would show.
    target.DrawQuads(nullptr, quad(0, 0, 48, 32, {40, 80, 120, 255}), whole, true);
    target.DrawQuads(nullptr, quad(0, 32, 48, 64, {200, 160, 0, 255}), whole, true);
    target.DrawUnder(false);
    target.Clear(whole);
    // Spans both colours, from row 8 to 56, and ends where the textured quad begins.
    target.CopyUnder({8, 8, 32, 48});
    target.DrawQuads(texture.get(), quad(40, 8, 88, 56, {255, 255, 255, 255}), whole, false);
    // The clip ends at column 20, so only columns 4 to 19 of this quad may change.
    target.DrawQuads(nullptr, quad(4, 40, 60, 60, {100, 0, 0, 128}), {0, 0, 20, kHeight}, false);
    return texture;
  };
  // Holds the texture until after the pixels are read, and releases it before the target and
  // window go.
  const std::unique_ptr<Texture> drawn = draw(gpu);
  draw(memory);

  // Reading needs a current GL context, which the test leaves to GpuTarget.
  const auto readPixels = reinterpret_cast<decltype(&glReadPixels)>(SDL_GL_GetProcAddress("glReadPixels"));
  ASSERT_NE(readPixels, nullptr);
  // A row is 384 bytes, a multiple of GL's default alignment of 4, so rows follow each other
  // without gaps.
  std::vector<std::uint8_t> shown(std::size_t{kWidth} * kHeight * 4);
  readPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, shown.data());
  int differing = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // GL's rows count from the bottom.
      const std::uint8_t* onWindow = &shown[static_cast<std::size_t>(((kHeight - 1 - y) * kWidth + x) * 4)];
      const std::uint8_t* inMemory = &memory.Pixels()[static_cast<std::size_t>((y * kWidth + x) * 4)];
      // Alpha is not compared, and a colour may differ by up to 2 in 255 for rounding.
      for (int channel = 0; channel < 3; ++channel) {
        if (std::abs(onWindow[channel] - inMemory[channel]) <= 2) continue;
        // Reports the first three differences in detail but counts them all.
        if (++differing <= 3) {
          ADD_FAILURE() << "at " << x << ", " << y << " channel " << channel << ": " << int{onWindow[channel]}
                        << " on the window, " << int{inMemory[channel]} << " in memory";
        }
      }
    }
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace trellway
