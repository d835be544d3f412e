// SceneGame: the root of the game scene, which starts the level when it is shown and tidies up when it is left.
#pragma once

#include <vector>

#include "engine/draw/graphic.h"
#include "engine/scene/template.h"
#include "shell/scenes/scene_class.h"

namespace trellway {

class SceneGame : public SceneClass {
 public:
  // Makes that level MapData::main, ready for this scene. For an unplayable one it tells the player and returns false.
  [[nodiscard]] static bool PrepareLevel(int gid);
  // Takes the player into that level, from the lobby or from the level before. An unplayable one leads to the lobby.
  static void PlayLevel(int gid);

  Routine OnSceneShow() override;
  void OnSceneHideStart() override;
  void OnSceneHideEnd() override;

  // Set by the template.
  Template PrefabGamePlayingPool;
  std::vector<Sprite> episodeBackgrounds;       // The episodes take them in turn.
  std::vector<Ref<SpriteGraphic>> backgrounds;  // Everything that shows the episode's.

 private:
  void ShowEpisodeBackground();

  Ref<Object> ObjPoolGamePlaying;
};

}  // namespace trellway
