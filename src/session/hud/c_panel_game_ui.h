// CPanelGameUI: the HUD as the session, the board and the boosters see it.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/draw/sprite.h"
#include "engine/motion/tween.h"
#include "level/level_limits.h"
#include "level/map_data_collect_block.h"
#include "session/hud/c_panel.h"

namespace trellway {

class Image;
class InGameUIOrientationPortrait;
enum class BoosterType;
enum class ItemEarnedBy;
enum class SpawnStringEffectType;

class CPanelGameUI : public CPanel {
 public:
  enum class GameCameraMaskingType { Trellway, Digging };

  // Half the side of the window that the mask leaves over a digging board.
  static constexpr double MaskBoardOffsetValue = 312;
  static constexpr std::size_t kMaskStrips = 4;

  // Null outside the game scene.
  static CPanelGameUI* Instance();
  // What to ask LoadCollectIcon for.
  static std::string GetCollectIconNormalBlockName(std::string_view blockTypeName);

  void Awake() override;
  void Start() override;
  void Update() override;

  void Reset(int startScore, int moveCount, std::span<const int> starPosition,
             std::span<const MapDataCollectBlock> collectBlocks, int gid);
  void SetMoveCount(int moveCount);
  void SetTargetScore(int score);
  int currentMoveCount() const { return _currentMoveCount; }
  int currentScore() const { return _currentScore; }
  void UpdateCollect(CollectBlockType type, int count);
  void UpdateTextBoosterCount();
  void ShowUITween();
  void HideUITween();

  // A goal's icon, on the HUD and in the world of the effect camera.
  Vec3 GetCollectObjectPosition(CollectBlockType type) const;
  Vec3 GetCollectObjectGameCameraPosition(CollectBlockType type) const;
  // The middle of the room that the HUD leaves for the board, in the main camera's world.
  Vec3 GetBoardPosition() const;

  // These fly something bought or earned into the HUD and credit it when it lands.
  void ThrowPurchasedItemEffect(SpawnStringEffectType EffectType, int NumOfItem, bool gameContinue = false);
  void ThrowPurchasedItemEffectForDigging(SpawnStringEffectType EffectType, int NumOfItem, const Vec3& startPos,
                                          bool gameContinue = false);
  void ThrowPurchasedBoosterItemEffect(SpawnStringEffectType EffectType, BoosterType booster, int NumOfItem,
                                       ItemEarnedBy earnedBy, bool gameContinue = false);

  // The mask hides whatever of the board lies outside a window while the board scrolls.
  void InitGameCameraMasking(GameCameraMaskingType type);
  void EnableGameCameraMasking(GameCameraMaskingType type);
  void DisableGameCameraMasking();

  void SetActiveButtonAdBooster(bool active);
  void OnPressAdBooster();
  void OnAdBoosterVideoClosed(bool watched);
  void OnPressTouchToSkipGameEndBonus();

  bool IsOrientationPortrait = true;
  bool isPlayingBoosterItem = false;
  Tween optionButtonTweener;

  // Set by the template.
  Ref<InGameUIOrientationPortrait> varPortrait;
  Ref<Object> ObjBGMask;
  std::array<Ref<Object>, kMaskStrips> maskStrips;
  Ref<Object> ObjTouchToSkipEndBonusTime;
  Ref<Object> ObjButtonAdBooster;
  Ref<Image> ImageAdBoosterIcon;
  std::array<Sprite, LevelLimits::MaxBlockColor> SpriteHBombs;
  std::array<Sprite, LevelLimits::MaxBlockColor> SpriteVBombs;

 private:
  void ShowScore(int score);
  Routine GiveAdBooster();

  static inline Ref<CPanelGameUI> _instance;

  int _currentMoveCount = 0;
  int _currentScore = 0;
  int oldScore = 0;
  int targetScore = 0;
  double lerpScoreTimeDuration = 0;
  bool pressedAdBooster = false;
  bool adBoosterHBomb = false;
};

}  // namespace trellway
