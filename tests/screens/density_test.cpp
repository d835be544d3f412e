// A window that shows a pixel a unit draws its sprites from the pages made at that density, and they look as the same
// frame drawn at twice the size from the full pages, then halved.
#include <array>
#include <cstdlib>

#include "app/game_app.h"
#include "engine/screen.h"
#include "platform/settings.h"
#include "platform/video/memory_target.h"
#include "platform/video/renderer.h"
#include "shell/popups/popup_manager.h"
#include "support/game_test.h"

namespace trellway {
namespace {

constexpr int kPixelBytes = 4;

// How far a frame may stray from the reference, in levels of 255 of a channel: on average, and in all but this share
// of its channels. Edges that the two densities rasterise apart, and letters rasterised at their own sizes, stray most.
constexpr double kMostMeanDifference = 1.5;
constexpr int kMostDifference = 48;
constexpr double kMostStrayingShare = 0.002;

class DensityTest : public GameTest {
 protected:
  // Draws the frame at a pixel a unit and at two, each by a renderer of its own, and compares the first with the
  // second halved by averaging each square of four pixels.
  void Compare(const std::string& stage) {
    SCOPED_TRACE(stage);
    const DrawList& list = Game().App().Draw();
    const Vec2 screen = Screen::Size();
    const int width = static_cast<int>(screen.x);
    const int height = static_cast<int>(screen.y);
    MemoryTarget onePixel{width, height};
    MemoryTarget twoPixels{2 * width, 2 * height};
    Renderer onePixelRenderer(onePixel, GetSettings().assetDir);
    Renderer twoPixelRenderer(twoPixels, GetSettings().assetDir);
    onePixelRenderer.Draw(list);
    twoPixelRenderer.Draw(list);
    // The sprites drawn at twice their density before take a quarter of the memory; some were at a pixel already.
    EXPECT_LT(onePixelRenderer.SpriteBytes() * 3, twoPixelRenderer.SpriteBytes() * 2);

    const std::vector<std::uint8_t>& small = onePixel.Pixels();
    const std::vector<std::uint8_t>& large = twoPixels.Pixels();
    long total = 0;
    long straying = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        for (int channel = 0; channel < kPixelBytes; ++channel) {
          const auto at = [&](int column, int row) {
            return int{large[(static_cast<std::size_t>(row) * 2 * width + column) * kPixelBytes + channel]};
          };
          const int halved =
              (at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1) + 2) / 4;
          const int difference =
              std::abs(int{small[(static_cast<std::size_t>(y) * width + x) * kPixelBytes + channel]} - halved);
          total += difference;
          straying += difference > kMostDifference ? 1 : 0;
        }
      }
    }
    const double channels = static_cast<double>(small.size());
    EXPECT_LE(static_cast<double>(total) / channels, kMostMeanDifference);
    EXPECT_LE(static_cast<double>(straying) / channels, kMostStrayingShare);
  }
};

TEST_F(DensityTest, AFrameFromOnePixelPagesLooksAsItDoesFromTwoPixelPagesAtTwiceTheSizeHalved) {
  Game().Settle();
  ASSERT_TRUE(Shows("Free spin"));
  Compare("the daily spin over the lobby");
  PopupManager::Instance()->CloseAllPopup();
  Game().Settle();
  Compare("the lobby");
  Game().Play(1);
  Compare("a level");
}

}  // namespace
}  // namespace trellway
