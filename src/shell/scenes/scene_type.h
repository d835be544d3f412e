// The scenes of the game, and the ways to go from one to the next.
#pragma once

namespace trellway {

enum class SceneType { None = -1, FirstLoad = 0, Title = 1, Lobby = 2, Game = 3, MapTool = 4, LevelTestTool = 5 };

enum class SceneChangeEffect { None = -1, Color = 0 };

}  // namespace trellway
