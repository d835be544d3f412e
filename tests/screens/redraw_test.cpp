// A play drawn frame by frame twice: by a renderer that redraws only what changed over what the last frame left, and by
// one that draws every frame whole. The two must never differ by a pixel.
#include <fmt/format.h>

#include "app/game_app.h"
#include "board/manager/board_manager.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "platform/settings.h"
#include "platform/video/memory_target.h"
#include "platform/video/renderer.h"
#include "shell/popups/popup_manager.h"
#include "support/game_test.h"

namespace trellway {
namespace {

// Counts the pixels that the renderer has shaded, by the bounds of each quad within its clip.
struct ShadingCount : MemoryTarget {
  using MemoryTarget::MemoryTarget;
  void DrawQuads(const Texture* texture, std::span<const SDL_Vertex> vertices, const SDL_Rect& clip,
                 bool opaque) override {
    pixels += ShadedPixelsOf(vertices, clip);
    MemoryTarget::DrawQuads(texture, vertices, clip, opaque);
  }
  long pixels = 0;
};

// As a window that shows no help in keeping its last frame.
struct WholeFrames : MemoryTarget {
  using MemoryTarget::MemoryTarget;
  bool KeepsPixels() const override { return false; }
};

class RedrawTest : public GameTest {
 protected:
  // Smaller than the screen, so that a frame is quick to fill, but tiles still cut through everything.
  static constexpr int kWidth = 270;
  static constexpr int kHeight = 480;

  void Frames(int count, const std::function<bool()>& until = nullptr) {
    for (int frame = 0; frame < count && !(until && until()); ++frame) {
      Game().Step();
      Compare();
    }
  }

  void Compare() {
    const DrawList& list = Game().App().Draw();
    if (!tracked) {
      tracked = std::make_unique<Renderer>(trackedPixels, GetSettings().assetDir);
      whole = std::make_unique<Renderer>(wholePixels, GetSettings().assetDir);
    }
    std::size_t redrawn = 0;
    for (const SDL_Rect& area : tracked->Draw(list)) redrawn += static_cast<std::size_t>(area.w) * area.h;
    whole->Draw(list);
    if (redrawn > 0 && redrawn < static_cast<std::size_t>(kWidth) * kHeight) ++partialFrames;
    ++frames;
    if (trackedPixels.Pixels() != wholePixels.Pixels()) {
      std::size_t differing = 0;
      for (std::size_t i = 0; i < trackedPixels.Pixels().size(); ++i)
        differing += trackedPixels.Pixels()[i] != wholePixels.Pixels()[i] ? 1 : 0;
      ADD_FAILURE() << stage << ", frame " << frames << ": " << differing << " bytes differ";
    }
  }

  MemoryTarget trackedPixels{kWidth, kHeight};
  WholeFrames wholePixels{kWidth, kHeight};
  // Once the game has started, which finds the assets.
  std::unique_ptr<Renderer> tracked;
  std::unique_ptr<Renderer> whole;
  std::string stage;
  int frames = 0;
  int partialFrames = 0;
};

TEST_F(RedrawTest, RedrawingOnlyWhatChangedGivesTheWholeFramesPixelForPixel) {
  stage = "the lobby with its daily spin";
  Frames(20);
  Game().Tap("ButtonFreeSpin");
  Frames(50);
  Game().Settle();
  PopupManager::Instance()->CloseAllPopup();
  stage = "the lobby at rest";
  Frames(20);

  stage = "a popup opening and closing";
  Game().Tap("ButtonOption");
  Frames(40);
  Game().PressKey(Key::Escape);
  Frames(40);

  stage = "a mix of two rainbows";
  Game().LoadLevels(LevelBuilder::RandomBoard().Colors("ROYGB").Goal("N1", 999).Cell(4, 4, "W").Cell(5, 4, "W").Json());
  Game().Play(1);
  Frames(10);
  Game().Swap({4, 4}, {5, 4});
  Frames(400, [] { return IsBoardReady(); });

  stage = "the view moving on to the next board";
  const LevelBuilder boards = LevelBuilder({"RGBYRGBYR"})
                                  .Gates({0, 0}, {8, 0})
                                  .NextBoard({"RRGR#B"})
                                  .Gates({5, 0}, {8, 8})
                                  .Mode(GoalTarget::Trellway)
                                  .Goal("N2", 9);
  Game().LoadLevels(boards.Json());
  Game().StartLevel(1);
  Frames(600, [] { return BoardManager::main && BoardManager::main->CurrentMapIndex == 1 && IsBoardReady(); });
  ASSERT_EQ(BoardManager::main->CurrentMapIndex, 1);
  Frames(20);

  // Or the test would show nothing.
  EXPECT_GT(partialFrames, frames / 4) << "of " << frames;
}

// The daily spin's rays turn over the whole dimmed lobby, whose tiles settle at different frames as the popup opens:
// once they have, a frame shades the rays and what lies over them, and copies the rest from the under-layer. They turn
// in slow steps, on the frames of the other idle motions' steps, so that few frames shade them at all.
TEST_F(RedrawTest, TheDailySpinAtRestShadesItsRaysInFewFramesAndLittleMoreThanThem) {
  Game().Settle();
  ASSERT_TRUE(Shows("Free spin"));
  const Vec2 screen = Screen::Size();
  ShadingCount shaded{static_cast<int>(screen.x), static_cast<int>(screen.y)};
  ShadingCount wholeShaded{static_cast<int>(screen.x), static_cast<int>(screen.y)};
  Renderer spin(shaded, GetSettings().assetDir);
  for (int frame = 0; frame < 60; ++frame) {
    Game().Step();
    spin.Draw(Game().App().Draw());
  }
  Renderer(wholeShaded, GetSettings().assetDir).Draw(Game().App().Draw());
  constexpr int kFrames = 40;
  int framesShadingRays = 0;
  long most = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    shaded.pixels = 0;
    Game().Step();
    spin.Draw(Game().App().Draw());
    // The lobby's own idle motions shade far less.
    framesShadingRays += shaded.pixels * 10 > wholeShaded.pixels ? 1 : 0;
    most = std::max(most, shaded.pixels);
  }
  EXPECT_GT(framesShadingRays, 0);
  EXPECT_LE(framesShadingRays, kFrames / 4);
  EXPECT_LT(most * 2, wholeShaded.pixels);
}

}  // namespace
}  // namespace trellway
