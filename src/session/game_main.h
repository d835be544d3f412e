// GameMain: runs one play of a level, and is the blackboard through which the board, chips and HUD take turns.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "board/match/solution.h"
#include "engine/draw/graphic.h"
#include "engine/motion/ease.h"
#include "engine/per_run.h"
#include "engine/saturated_sum.h"
#include "engine/scene/template.h"
#include "level/board_position.h"
#include "level/kinds/goal_target.h"
#include "level/kinds/rescue_ginger_man_size.h"
#include "level/level_limits.h"
#include "session/busy_hold.h"
#include "session/game_fail_result_reason.h"
#include "session/goal_counts.h"

namespace trellway {

class Camera;
class MapDataMovingSlot;
class MapDataRotationSlot;
class SpawnPool;
enum class PopupType;
enum class SpawnStringEffectType;

enum class VSTurn { Player, CPU };

// What playWithBuffItems can hand out.
enum class BuffItem { CandyChip = 2, HBomb = 3, VBomb = 4, SimpleBomb = 5, RainbowBomb = 6, Moves = 12 };

class GameMain : public Component {
 public:
  using Solution = trellway::Solution;
  using Move = SwapMove;

  // One cell's way when its group moves.
  struct FromToCoordinate {
    int FromX = 0;
    int FromY = 0;
    int ToX = 0;
    int ToY = 0;
  };

  using Gate = bool (GameMain::*)() const;

  static constexpr int kBoosterKinds = 8;
  // From this many moves down, the game warns the player.
  static constexpr int kFewMoves = 5;
  static constexpr double kSettleSeconds = 0.1;

  static constexpr double BounceTweenTime = 0.3;
  static constexpr double BlockDropDelayTime = 0.15;
  static constexpr double throwFlyingTime = 0.5;
  static constexpr double CrowMovingTime = 0.583;
  static constexpr double waitingTimeMovingBoardByOne = 0.4;
  static constexpr SortingLayer DefaultSortingLayerID = SortingLayer::Default;
  static constexpr SortingLayer GameEffectSortingLayerID = SortingLayer::GameEffect;

  static inline Ref<GameMain> main;
  static inline PerRun<bool> rewardMove3ByADStart;  // An ad on the clear popup earned moves for the next level.
  static inline PerRun<int> retryCount;             // Since the last forced interstitial.
  static inline PerRun<bool> showForceAD{true};
  static inline PerRun<bool> onFirstAction;

  void Awake() override;
  void Update() override;

  // ---- State and gates (game_main.cpp)

  // Reset begins a play and is for the first sub-board only; ResetBoard is for every sub-board.
  static void Reset();

  int Score() const { return score; }
  // Ignored once the result has been stored.
  void SetScore(int value);
  // A cascade that never ends must not wrap the score round.
  void AddScore(int points) { SetScore(SaturatedSum(score, points)); }
  int MoveCount() const { return moveCount; }
  void SetMoveCount(int value);
  int GetRemainMoveCount() const { return remainMoveCount; }
  VSTurn CurrentTurn() const { return currentTurn; }

  // How many holds of that kind are taken now.
  int Busy(BusyKind kind) const { return busy[static_cast<std::size_t>(kind)]; }
  bool CanIAnimate() const {
    return Busy(BusyKind::Gravity) == 0 && Busy(BusyKind::Matching) == 0 && Busy(BusyKind::Rolling) == 0;
  }
  bool CanIMatch() const {
    return Busy(BusyKind::Animate) == 0 && Busy(BusyKind::Gravity) == 0 && Busy(BusyKind::Rolling) == 0;
  }
  bool CanINextTurn() const { return isTurnResultEnd && Busy(BusyKind::Animate) == 0 && CanIAnimate(); }
  bool CanIShuffle() const { return CanINextTurn() && CanMoveBoard() && !isLockDrop && !isJustGenerateChip; }
  bool CanIGravity() const { return !isLockDrop && (Busy(BusyKind::Animate) == 0 || Busy(BusyKind::Gravity) >= 1); }
  bool CanIWait() const {
    return Busy(BusyKind::Animate) == 0 && CanIAnimate() && CanMoveBoard() && Busy(BusyKind::ThrowingMove) == 0;
  }
  bool IsCompletedThrowCollectItem() const { return Busy(BusyKind::ThrowingCollect) == 0; }
  bool CanMoveBoard() const { return Busy(BusyKind::FillingMilk) == 0; }
  bool CanISpewCandyFactory() const { return Busy(BusyKind::SpewingCandyFactory) == 0; }
  // May the player act now: swap, or use a booster. Every gate for the player's input asks this. Like
  // IsGameSuccess, which it asks, it updates `reachedTheTarget`.
  bool MayPlayerAct();
  // Ends once the gate has held without a break for that long: `co_await WaitFor(&GameMain::CanIWait)`.
  Routine WaitFor(Gate gate, double seconds = kSettleSeconds);

  void EventCounter() { ++eventCount; }
  void AddSolution(const Solution& solution) { solutions.push_back(solution); }
  // Each plays at most once a frame.
  void PlaySoundBlockRemove();
  void PlaySoundBlockDrop();
  Routine ShowChangeTurnUI(bool newTurnPlayer);
  // Whether the level editor started this play. Such a play stores nothing and ends in the editor.
  static bool IsTestPlay();

  // ---- Level start (game_main_start.cpp)

  // Starts a fresh copy of a stored level, or MapData::main as it is. Both throw LevelFormatError for an unplayable
  // one.
  void StartProto_2(int level);
  void StartProto();
  void OnMessageStartCompleted();
  void ProcessAfterOnMessageStartCompleted();
  void SkipTutorial();
  Routine SoundConnectDelay(double delay);
  static void PlayGameBGM();
  Routine firstDyanmicBoard(double delayTime);
  Routine playWithBuffItems(BuffItem buffID, int moves = 0);
  static void CompleteGameStart();

  // ---- Session loop, turns and moves (game_main_turns.cpp)

  void StartSession(GoalTarget sessionType);
  Routine GamePlaySession();
  bool IsGameSuccess(bool isPreValueCheck);
  void TurnStart();
  void TurnEnd();
  void TurnEndAfterUsingBooster();
  Routine waitPlayResult();
  Routine waitPlayResultAfterUsingBooster(bool firstMove);
  Routine ShowTextEffect(SpawnStringEffectType effectTextType);
  void IncreaseMoveCount(int count) { SetMoveCount(moveCount + count); }
  void AddExtraMoves();
  void StartCombo() { ComboCount = 0; }
  void SetBestMovesNull() { bestMove.reset(); }

  // ---- Goals (game_main_goals.cpp). An item counts twice: when it is thrown and when it lands on the HUD.

  void DecreaseCollectCandy(const Vec3& startPos, int id);
  void DecreaseCollectMakeSpecialBlock(CollectBlockType collectBlockType, const Vec3& startPos, int id);
  void PrevThrowCollectItem(CollectBlockType collectBlockType);
  // Afterwards the object goes back to `pool`, or is destroyed when there is none. A null object counts at once.
  void ThrowCollectItem(Object* objThrowItem, CollectBlockType collectBlockType, double startDelay, SpawnPool* pool);
  static double CalculateThrowingTime(const Vec3& startPos, const Vec3& targetPos);
  void DecreaseCollect(CollectBlockType collectBlockType, bool countPrevValue);
  static void RemoveThrowCollectItem(Object* destroyItem, SpawnPool* pool);
  PopupType GetGameOverPoupupType() const;
  int GetDailyBonusLevelRewardTreasureCount() const;

  // ---- The milk flood and the gingerbread men (game_main_trellway.cpp, game_main_ginger_man.cpp)

  Routine TrellwayRoutine();
  bool CheckTrellway(int x, int y);
  bool RemainCheckTrellway();
  bool CheckRemainSlotHaveToFillMilk();
  Routine waitConnectedTrellway();
  void CheckRescueGingerMan(int x, int y);
  Routine AnimateRescueGingerManObject(Ref<Object> objBear, RescueGingerManSize size);

  // ---- Winning (game_main_win.cpp)

  void ResultGameWin();
  void DoStartSweetFestival();
  Routine ProcessSweetFestival();
  void SkipGameEndBonus();
  void PopupOpenWin();
  void DoGameResultProcess(bool isSuccess);
  void OpenClearPopup();
  void OnEventCloseBonusLevelClearReward();
  void OnEventWinPopupNext();
  void OpenPopupGameResult();
  void OnEventWinPopupClose();
  void OnEventBonusLevelClearPopupOK();
  void GotoGameToLobby(bool isWin);

  // ---- Losing, continuing and quitting (game_main_lose.cpp)

  void ResultGameLose(GameFailResultReason reason);
  Routine PopupFiveMoveMore(GameFailResultReason reason);
  void PopupOpenLose();
  void AppEventGameFail();
  void ProcessGameLose();
  void OpenFailPopup();
  void OnEventLosePopupClose();
  void DoGameContinue();
  void Continue();
  // Asks whether to quit, unless a result is being settled: its own popup is on the way, and would cover the question.
  void OnPressButtonExit();
  void OnEventExitYes();
  void OnEventGameRetry();
  void ProcessGameQuit(bool IsExitRetry);
  void ForceQuitProgress(bool IsExitRetry);
  void BackToMapTool();
  void WaitNetworkGameExitRetry() { CompleteGameStart(); }

  // ---- Matching, moves, hints and shuffles (board/match/)

  Routine FindingSolutionsRoutine();
  std::vector<Solution> FindSolutions();
  void MatchSolution(const Solution& solution);
  void IncCombo();
  int GetMovementID() { return ++lastMovementId; }
  std::vector<Move> FindMoves();
  void AnalizSwap(const Move& move);
  bool IsCanMixMoves();
  bool IsExistCandyChipOrRainbowChip();
  Routine ShowingHintRoutine();
  void ShowHint();
  void ShowHintLookAtMeEffect(int x, int y);
  Routine Shuffle(bool force);
  // Leaves in `didBoosterShuffle` whether the board was rearranged.
  Routine ShuffleBooster();

  // ---- Between turns (obstacles/game_main_board_phase.cpp, and obstacles/movers/ for rails and groups)

  Routine waitDynamicBoard(bool firstMove, double delayTime);
  Routine waitDynamicBoardCommon(bool moveBoardForce);
  Routine DoMoveRailBoard();
  static std::vector<FromToCoordinate> GetMovingPathEachSlot(const MapDataMovingSlot& movingSlot);
  Routine DoMoveBoard(bool firstMove);
  Routine DoScaleMovingBoard(MapDataMovingSlot* movingSlot);
  Routine DoRotationBoard(bool firstMove);
  Routine DoRotationBoardEachBoard(MapDataRotationSlot* rotationSlot, bool firstMove);
  Routine DoScaleRotationBoard(MapDataRotationSlot* rotationSlot);
  Routine DoMoveCrow();
  Routine DoShotPastryBag();
  Routine DoBreedingSlime();
  void ActiveNumberChocolate(int inOrder);
  Routine DoMatchEndProcess();
  Routine DoBombCandyFactory();
  Routine DoChameleonChangeColor();
  bool CheckDiggingCondition();

  // ---- Set by the scene's template

  Ref<Camera> UIGameCamera;
  Ref<Camera> GameEffectCamera;
  Sprite SpriteFilledMilk;
  Template PrefabTutorialOutlineEffect;
  Template PrefabTutorialGuideCursor;

  // ---- Busy counts: raised and lowered only by a BusyHold, and read by the gates

  // Each count is read by the gates through Busy, and goes by its own name for the holds.
  BusyTally busy{};
  BusyCount animate{busy, BusyKind::Animate};
  BusyCount matching{busy, BusyKind::Matching};
  BusyCount rolling{busy, BusyKind::Rolling};
  BusyCount gravity{busy, BusyKind::Gravity};
  BusyCount fillingMilkEffectCount{busy, BusyKind::FillingMilk};
  BusyCount throwingMoveEffectCount{busy, BusyKind::ThrowingMove};
  BusyCount throwingCollectItemCount{busy, BusyKind::ThrowingCollect};
  BusyCount SpewingCandyFactoryCount{busy, BusyKind::SpewingCandyFactory};
  BusyCount lockedDrops{busy, BusyKind::LockedDrops};  // Read through `isLockDrop`.
  BusyHold* lastHold = nullptr;                        // The latest of the holds taken, which list the others.
  int busyEra = 0;                                     // Raised when the counts are reset.

  // ---- The phase of the play

  bool isPlaying = false;       // Input, matching and the session loop wait while this is clear.
  bool isTurnResultEnd = true;  // Clear from the end of a move until the board has had its own turn.
  bool isGameResult = false;
  bool isBonusTime = false;
  bool waitContinue = false;
  bool outOfGame = false;  // The result popups have taken over.
  bool IsSettlingResult() const { return isBonusTime || outOfGame || isGameResult; }
  DropLock isLockDrop{busy[static_cast<std::size_t>(BusyKind::LockedDrops)]};
  bool isJustGenerateChip = false;
  bool isFirstBoardSetting = false;
  bool firstChipGeneration = false;  // Until the first swap ends.
  bool doingStartCameraTween = false;
  bool IsMovingNextMap = false;
  bool PauseControl = false;
  bool isRecvLevelFailBonus = false;
  VSTurn currentTurn = VSTurn::Player;
  GameFailResultReason failReason = GameFailResultReason::None;

  // ---- Matching

  // Grows with every change of the board, for whatever must act once per change.
  int eventCount = 0;
  int shuffleOrder = 0;  // The event for which the board was last checked for a move.
  int shuffleOccurredCount = 0;
  bool didBoosterShuffle = false;
  int lastMovementId = 0;
  int swapEvent = 0;
  int ComboCount = 0;
  std::vector<Solution> solutions;
  std::optional<Move> bestMove;

  // ---- Goals

  bool isCollectMode = false;
  bool reachedTheTarget = false;
  GoalCounts countOfEachTargetCount{};          // Still to land.
  GoalCounts countOfEachTargetCountPreValue{};  // Still to be thrown.
  int targetBringDownCount = 0;
  int createdBringDownCount = 0;
  int targetBringDownRemainCount = 0;
  int targetOreoMilkHeight = 0;
  int curOreoMilkHeight = -1;
  bool canMakeOreoCracker = false;
  bool isConnectedOnlyTrellway = false;  // The milk has reached an exit.
  bool isConnectedTrellway = false;      // And no friend is left behind.
  int StarPoint = 0;
  int remainMoveCount = 0;  // The moves left when the end bonus began.

  // ---- Boosters and continues

  bool IsUseBooster = false;
  bool IsGettingItem = false;
  std::array<int, kBoosterKinds> UsedBoosterCount{};
  std::array<int, kBoosterKinds> UsedBoosterCountForSync{};
  bool alredyGetMoveByAD = false;

  // ---- Obstacles

  int ObsPauseTurnCount = 0;
  int boardHoldCount = 0;  // Movers and attackers that are keeping the board still.
  int magicalCrowHitCount = 0;
  int chameleonColorChanged = 0;
  bool canBombCandyFactory = false;
  bool completeBombCandyFactory = true;
  bool canMakeChocolateJail = false;
  std::map<BoardPosition, BoardPosition> moveGeneratorPosition;
  double movingSlotTime = 1;
  Ease movingSlotEase = Ease::Linear;
  double MoveRailAnimationDuration = 0.4;
  double waitingTimeOfMoveBoard = 0.2;
  double RoationBoardAnimationDuration = 0.5;

 private:
  static constexpr double throwingIntervalTime = 0.2;
  static constexpr double showTextEffectBaseDelayTime = 0.9;

  Routine UsePreBoosters();
  Routine WaitForTurnBoundary();
  void SetUpGoals();
  Routine WaitCompleteThrowCollectItem(double duration, Ref<Object> destroyItem, CollectBlockType collectBlockType,
                                       Ref<SpawnPool> pool, bool isCollectItem);
  Routine ResetThrowingTerm();
  Routine RunBonusPasses();
  void EndBonus();
  void LeaveBoard(bool isWin);

  int score = 0;
  int moveCount = 0;
  int throwingIntervalCount = 0;  // Goal items thrown in this frame.
  bool soundBlockCrushCap = false;
  bool soundBlockDropCap = false;
  // The cells that the milk has visited in this frame.
  std::array<bool, std::size_t{LevelLimits::MaxWidth} * LevelLimits::MaxHeight> isChecked{};
};

}  // namespace trellway
