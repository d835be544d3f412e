// The board's share of the game scene, and the drawing order of what lies on it.
#pragma once

#include "engine/math.h"

namespace trellway {

class Camera;
class Object;

// Sorting orders on the default layer, back to front.
namespace board_depth {
constexpr int kTile = -50;
constexpr int kFigure = -45;  // Gingerbread, under the rock candy.
constexpr int kFloor = -40;   // Jelly and milk.
constexpr int kRockCandy = -35;
constexpr int kRail = -30;
constexpr int kFrame = -20;
constexpr int kGate = -15;
constexpr int kChip = 0;
constexpr int kBlock = 10;
constexpr int kWall = 20;  // Also tunnels and portals.
constexpr int kMark = 25;
constexpr int kCursor = 40;
}  // namespace board_depth

// The centre of the tutorial hand's drawing, from the fingertip that points.
constexpr Vec2 kHandCentreFromFingertip{24, -24};

// Adds the child "Board" with BoardManager, ContentAssistant, AnimationAssistant and ControlAssistant.
void AddBoardToScene(Object* scene, Camera* mainCamera);

}  // namespace trellway
