// The HUD's share of the game scene.
#pragma once

#include "engine/math.h"

namespace trellway {

class Camera;
class SceneGame;

// The size at which a background covers the screen without being squashed.
Vec2 BackgroundSize();

// Adds the HUD's canvas to the scene and returns its camera.
Camera* AddHudToScene(SceneGame* scene);

}  // namespace trellway
