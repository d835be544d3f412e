#include "platform/video/gpu_target.h"

#include <gmock/gmock.h>

namespace trellway {
namespace {

MATCHER_P(IsRect, rect, "") { return SDL_RectEquals(&arg, &rect); }

TEST(GpuTargetTest, ChangedAreasAreCopiedTogetherWhereTheirUnionAddsFewPixels) {
  struct Case {
    const char* what;
    std::vector<SDL_Rect> changed;
    std::vector<SDL_Rect> copied;
  };
  const Case cases[] = {
      {"side by side", {{0, 0, 32, 32}, {32, 0, 32, 32}}, {{0, 0, 64, 32}}},
      {"in opposite corners", {{0, 0, 32, 32}, {688, 1248, 32, 32}}, {{0, 0, 32, 32}, {688, 1248, 32, 32}}},
      {"two near and one far",
       {{0, 0, 32, 32}, {600, 1000, 64, 64}, {0, 64, 32, 32}},
       {{0, 0, 32, 96}, {600, 1000, 64, 64}}},
      {"wide rows far apart", {{0, 0, 720, 32}, {0, 200, 720, 32}}, {{0, 0, 720, 32}, {0, 200, 720, 32}}},
  };
  for (const Case& each : cases) {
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
    for (const long pixels : each.shaded) shared = sharing.Shared(pixels, kScreen);
    EXPECT_EQ(shared, each.shared) << each.what;
  }
}

}  // namespace
}  // namespace trellway
