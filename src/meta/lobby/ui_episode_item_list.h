// UIEpisodeItemList: one episode's row in the lobby, which opens into its level balls.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/scene/template.h"

namespace trellway {

class Image;
class Text;

// Marks the arrow of a row.
class UIEpisodeControlArrow : public Component {};

class UIEpisodeItemList : public Component {
 public:
  enum class EpisodeItemTweenState { Opening, Closing, Open, Close };

  struct Scenery {
    Sprite banner;
    Sprite map;
  };

  void Awake() override { baseSizeDelta = RectPanel->SizeDelta(); }

  void SetData(int episodeNo);
  // Opens or closes the row, unless it is locked or moving. Closing always takes its time.
  void OnPressButton(bool doNotTween);

  int EpisodeNo = 1;
  EpisodeItemTweenState tweenState = EpisodeItemTweenState::Close;

  // ---- Set by the template
  Ref<Object> RectPanel;
  Ref<Text> TextEpisodeNo;
  Ref<Text> TextLevelRange;
  Ref<Image> ImageEpisodeState;
  Ref<Object> PosLevelBallParent;
  Template TemplateLevelBall;
  Ref<Object> ObjButtonLocked;
  Ref<Object> ObjButtonNormal;
  Ref<Image> ImageBanner;
  Ref<Image> ImageMap;
  std::vector<Scenery> sceneries;             // The episodes take them in turn.
  std::vector<Vec2> ballPlaces;               // Along the map's road.
  std::map<std::string, Sprite> seasonMarks;  // By the name of the season event.

 private:
  bool IsLocked() const;
  void OpenRow(bool doNotTween);
  void CloseRow();
  Object* MakeLevelBall(int level, const Sprite& seasonMark);

  std::vector<Ref<Object>> listObjLevelBalls;
  Vec2 baseSizeDelta;
};

}  // namespace trellway
