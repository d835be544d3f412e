// The board mask: four strips of the background, laid over all that lies around a window on the board.
#include <array>

#include "board/manager/board_manager.h"
#include "engine/draw/camera.h"
#include "engine/screen.h"
#include "engine/ui/image.h"
#include "session/game_main.h"
#include "session/hud/c_panel_game_ui.h"
#include "session/hud/in_game_ui_orientation_portrait.h"

namespace trellway {

namespace {

// In screen units.
Rect MaskWindow(CPanelGameUI::GameCameraMaskingType type, const InGameUIOrientationPortrait& layout) {
  const Camera& boardCamera = *Camera::Main();
  const Vec3 board = BoardManager::main->slotGroup->Position();
  if (type == CPanelGameUI::GameCameraMaskingType::Digging) {
    // The window runs from 312 below the slot group's position to 311 above it on both axes, 623
    // world units a side, before the camera turns it into screen units.
    constexpr double half = CPanelGameUI::MaskBoardOffsetValue;
    return {boardCamera.WorldToScreen(board - Vec3{half, half, 0}),
            boardCamera.WorldToScreen(board + Vec3{half - 1, half - 1, 0})};
  }
  const Vec2 screen = Screen::Size();
  // On a wide or square screen the window follows the board sideways but stays at mid-height, with
  // its size taken from the screen's height.
  if (screen.y <= screen.x)
    return Rect::Around({boardCamera.WorldToScreen(board).x, screen.y / 2}, {screen.y, screen.y});

  // On a tall screen the window is as wide as the screen. The anchors belong to the HUD, so its
  // camera has to convert them.
  const Camera& hudCamera = *GameMain::main->UIGameCamera;
  return {{0, hudCamera.WorldToScreen(layout.AnchorBoardPositionBottom->Position()).y},
          {screen.x, hudCamera.WorldToScreen(layout.AnchorBoardPositionTop->Position()).y}};
}

}  // namespace

void CPanelGameUI::InitGameCameraMasking(GameCameraMaskingType type) {
  const Rect window = MaskWindow(type, *varPortrait);
  // Anchors are fractions of the screen: an edge at 200 of 1000 becomes 0.2. Clamping keeps a
  // window that sticks out from giving a strip a negative size.
  const Vec2 low = glm::clamp(window.min / Screen::Size(), 0.0, 1.0);
  const Vec2 high = glm::clamp(window.max / Screen::Size(), 0.0, 1.0);
  // Top, bottom, left, right. The side strips span only the window's height, so the four don't
  // overlap.
  const std::array<Rect, kMaskStrips> strips = {{
      {{0, high.y}, {1, 1}},
      {{0, 0}, {1, low.y}},
      {{0, low.y}, {low.x, high.y}},
      {{high.x, low.y}, {1, high.y}},
  }};
  for (std::size_t i = 0; i < strips.size(); ++i) {
    maskStrips[i]->SetAnchors(strips[i].min, strips[i].max)->SetOffsets({}, {});
    // Each strip clips a copy of the background, which stays where the real one is.
    maskStrips[i]->Child(0)->SetPosition(Vec2(ObjBGMask->Position()));
  }
}

void CPanelGameUI::EnableGameCameraMasking(GameCameraMaskingType type) {
  // Measured anew each time, since the window depends on the screen and on where the board is.
  InitGameCameraMasking(type);
  ObjBGMask->SetActive(true);
}

void CPanelGameUI::DisableGameCameraMasking() { ObjBGMask->SetActive(false); }

}  // namespace trellway
