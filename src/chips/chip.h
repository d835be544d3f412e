// Chip: a candy in a cell of the board: its colour and kind, how it falls, and how it is crushed.
#pragma once

#include <array>

#include "board/cells/fall_trail.h"
#include "chips/idle/animation_object.h"
#include "engine/color.h"
#include "level/kinds/chip_type.h"
#include "level/kinds/powerup.h"
#include "level/kinds/side.h"
#include "session/busy_hold.h"

namespace trellway {

class MagicalCrow;
class Slot;
class SlotForChip;
class Tween;
enum class SpawnStringBlockType;

enum class SwapDiagonalType { None, Right, Left };

class Chip : public AnimationObject {
 public:
  static constexpr int kNoColor = -1;
  static constexpr double velocityLimit = 1000;
  static constexpr double acceleration = 2000;
  static constexpr Vec2 baseScale{1.1, 1.1};
  static constexpr Vec2 dropScale{1.05, 1.2};
  static constexpr const char* idleAnimationName = "Idle";
  // The tint of each colour id: red, orange, yellow, green, blue, purple.
  static constexpr std::array<Color, 6> colors{Color::Hex(0xf01f3d), Color::Hex(0xff8412), Color::Hex(0xffd91f),
                                               Color::Hex(0x3fc424), Color::Hex(0x1a92f5), Color::Hex(0xa034ec)};
  // "candy_row" and 3 give "candy_row_green".
  static std::string ColoredSpriteName(std::string_view stem, int colorId);

  void Awake() override;
  void OnSpawned() override;
  void OnDespawned() override;
  void Update() override;
  // After the board's input, refills, teleports and gravity.
  int ExecutionOrder() const override { return 100; }

  // ---- State

  static constexpr bool IsColorId(int value) { return value >= 0 && value < std::ssize(colors); }
  bool HasColor() const { return id >= 0; }
  // The cell of its holder, or null.
  Slot* Cell() const;
  // Counted in GameMain's `matching`.
  bool IsMatching() const { return matchHold.IsHeld(); }
  void SetMatching(bool matching);
  // Counted in GameMain's `gravity`.
  bool IsFalling() const { return fallHold.IsHeld(); }
  // An invulnerable chip is neither crushed nor matched.
  bool IsMuteki() const { return isMuteki; }
  // Invulnerable for this long, or until the board can match again.
  void SetMutekiTime(double sec);
  bool IsMatchable() const;
  // What the chip is worth to the move search.
  int GetPotential() const { return GetPotential(powerId); }
  static int GetPotential(int power);

  // ---- Play

  // The entrance of a newly made special.
  virtual void ShowCreateEffect();
  virtual void OnClick();
  void Swap(Side side);
  void RunDrop();
  void ParentRemove();

  // The crush. A block on the cell takes the hit instead, unless that is to be ignored.
  void DestroyChip(int fromCrushId = kNoColor, Side crushDir = Side::Null, bool ignoreBlockCrush = false);
  // What the kind does once it is crushed.
  virtual Routine DestroyChipFunction();
  // Leaves the board with no effect, sound or score.
  void HideChip(bool enableCollect);
  // Flies into the special that is being made in that cell.
  void CombineBomb(int toX, int toY);

  // ---- Hints. Each lasts while GameMain's event count is the given one.

  void Flashing(int eventCount);
  void LookAtMe(int eventCount);
  void CloseToYou(int eventCount, const Vec3& dir);

  // Set by the template.
  int id = kNoColor;
  int powerId = 0;
  Ref<Object> baseBlockAnimatedObject;

  ChipType chipType = ChipType::None;
  Ref<SlotForChip> parentSlot;
  int movementID = 0;  // The move or cascade that last moved it.
  SwapDiagonalType swapDirection = SwapDiagonalType::None;
  double velocity = 1;
  bool canMove = true;
  bool destroyable = true;
  bool destroing = false;
  FallTrail fallTrail;
  bool isCombineBomb = false;
  bool isCandyMix = false;  // Set off by a rolling candy: it has a holder without being that holder's chip.
  bool isLockOnCrowMove = false;
  bool isCollected = false;  // Its colour's goal has counted it, or the chip that it stands in for.
  Ref<MagicalCrow> targetAttakMagicCrow;

 protected:
  // A crush that no block took. Most kinds count for their colour's goal and run DestroyChipFunction.
  virtual void TakeCrush(int fromCrushId, Side crushDir);
  // Stands still and keeps the board busy, until `matching` is cleared or the chip is back in its pool.
  void BeginCrush();
  // Shows a make effect in place of the chip, which cannot move for the first `heldSeconds`.
  void ShowMakeEffect(SpawnStringBlockType kind, double heldSeconds, double seconds);
  void StopBounceEffect() { bounceEndTime = 0; }
  // Whether the play is in a phase in which chips fall.
  static bool IsFallAllowed();
  // Stops counting as falling.
  void Land();

  bool sparesOwnBlock = false;  // Set off past its cell's block, which has had its hit already.

 private:
  bool isBouncePlaying() const;
  void CountInvulnerability();
  void FallTowards(const Vec3& target);
  void SetBoundEffect();
  bool IsBesideGap() const;
  void CommonCrush(bool enableCollect);
  void EndOfClickAnimation() { isPlayingClickAnimation = false; }
  Routine RunMakeEffect(Ref<Object> effect, double heldSeconds, double seconds);
  Routine FinishCombine();
  Routine RunFlashing(int eventCount);
  Routine WaitForNextEvent(int eventCount);
  Routine RunCloseToYou(int eventCount, Vec3 dir);
  Routine PlayHint(Tween motion, int eventCount);

  Ref<Animator> aniController;
  BusyHold fallHold;
  BusyHold matchHold;
  bool isMuteki = false;
  bool isPlayingClickAnimation = false;
  double bounceEndTime = 0;
  double mutekiDurationTime = 0;
  double mutekiSetTime = 0;
};

}  // namespace trellway
