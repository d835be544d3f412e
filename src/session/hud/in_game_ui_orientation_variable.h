// InGameUIOrientationVariable: the content of the HUD, whatever the shape of the screen.
#pragma once

#include <array>
#include <map>
#include <span>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/motion/tween.h"
#include "engine/scene/template.h"
#include "level/level_limits.h"
#include "level/map_data_collect_block.h"

namespace trellway {

class Booster;
class InGameUICollectBlock;
class Slider;
class Text;
enum class BoosterType;
enum class ItemEarnedBy;
enum class SpawnStringEffectType;

enum class OrientationType { Portrait, Landscape };

class InGameUIOrientationVariable : public Component {
 public:
  // Something bought or earned, on its way into the HUD.
  struct Delivery {
    SpawnStringEffectType EffectType;
    Ref<Object> effTargetObject;
    int NumOfItem;
    ItemEarnedBy earnedBy;
    bool gameContinue;  // The moves that it brings resume a lost level.
    Vec3 startPos;      // Only a digging level starts the flight here.
  };

  void Start() override;
  void Update() override;
  void OnApplicationQuit() override { CreditBoostersInFlight(); }

  void Reset(std::span<const MapDataCollectBlock> collectBlocks, std::span<const int> starPoint, int gid);
  void UpdateStarPoint(int score);
  void UpdateCollect(CollectBlockType type, int count);
  void ResetCollect(CollectBlockType type);
  Vec3 GetCollectObjectPosition(CollectBlockType type) const;
  // The middle of the room for the board, in the main camera's world.
  virtual Vec3 GetBoardPosition() const = 0;

  // Slides the HUD in, once.
  void ShowUITween();
  void HideUITween();

  // ---- Boosters and deliveries (in_game_ui_boosters.cpp)

  void UpdateTextBoosterCount();
  // The first button stands in for a kind that is not in the bar.
  Object* BoosterButtonOf(BoosterType boosterType) const;
  Routine DoShake(BoosterType boosterType);
  Routine BuyEffect(Delivery delivery);
  // For when the flights will not be seen to their end: what was paid for must not be lost.
  void CreditBoostersInFlight();

  OrientationType orientationType = OrientationType::Portrait;
  std::vector<Ref<Booster>> boosterUI;  // By position in the bar.
  std::map<CollectBlockType, Ref<InGameUICollectBlock>> dicCollectObjs;

  // Set by the template.
  Ref<Text> TextLevel;
  Ref<Text> TextMoveCount;
  Ref<Text> TextScore;
  std::array<Ref<Slider>, LevelLimits::MaxStars> starGauges;
  std::array<Ref<Object>, LevelLimits::MaxStars> FullStarEffects;
  Ref<Object> ObjCollectParent;
  Template PrefabCollect;
  Ref<Object> throwingTarget;       // Where moves fly to.
  std::map<int, Sprite> moveIcons;  // What flies, by the number of moves.
  Ref<Object> boosterRoot;
  Ref<Object> TweenValueBoosterButton;
  Ref<Object> TweenValueOption;

 protected:
  enum class SlideAxis { X, Y };

  static constexpr double kSlideInDelay = 0.8;

  // Puts a part at `from` and slides it back to its place.
  static Tween SlideIn(Object* part, SlideAxis axis, double from, Ease ease, double delay = kSlideInDelay);
  // Takes a point of the HUD into the main camera's world.
  static Vec3 ToBoardWorld(const Vec3& point);

  // Slides in the parts that only this shape has.
  virtual void InitUITween() = 0;

 private:
  static Tween Slide(Object* part, SlideAxis axis, double to, double seconds);

  void AddGoalCounter(const MapDataCollectBlock& goal);
  void BuildBoosterBar();
  void Credit(const Delivery& delivery);

  bool isShowUITween = false;
  bool enableCreateCollectEffect = true;
  bool playedShakeBooster = false;
  std::map<int, Delivery> boostersInFlight;  // By the number of their flight.
  int flightCount = 0;
};

}  // namespace trellway
