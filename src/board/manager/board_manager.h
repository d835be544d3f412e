// BoardManager: builds the sub-board in play, finds its cells, and is how the rest of the game changes it.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "board/board_geometry.h"
#include "board/manager/board_outline_type.h"
#include "board/score_manager.h"
#include "engine/draw/sprite.h"
#include "engine/motion/ease.h"
#include "engine/scene/template.h"
#include "level/map_board_data.h"

namespace trellway {

class BlockInterface;
class CandyFactory;
class Chip;
class Crow;
class GreenSlimeParent;
class MilkCarton;
class NumberChocolateBlock;
class PastryBag;
class Slot;
class Wall;

// How a cell is crushed.
struct CrushOptions {
  bool radius = false;  // Also hits the blocks beside the cell.
  ScoreType scoreType = ScoreType::None;
  bool includeCrushChip = true;
  int addScoreBlockCount = 0;  // Further cells that the score counts.
  int fromCrushId = -1;        // The colour of what caused the crush.
  Side crushDir = Side::Null;
  bool doPaintJelly = false;
  int subId = -1;
};

class BoardManager : public Component {
 public:
  static inline Ref<BoardManager> main;

  static constexpr int width = MapBoardData::width;
  static constexpr int height = MapBoardData::height;
  static constexpr double slotoffset = kCellSize;
  static constexpr double MOVING_SLOT_TIME = 1;
  static constexpr double defaultMutekiTime = 0.4;
  static constexpr std::array<std::string_view, 6> chipTypes = {"Red", "Orange", "Yellow", "Green", "Blue", "Purple"};
  static constexpr std::array<std::string_view, 6> chipTypesSimple = {"R", "O", "Y", "G", "B", "P"};

  void Awake() override { main = this; }

  // ---- Building

  void StartBoard();
  void CreateBoard();
  void RemoveBoard();
  void GenerateJellyFirst();
  void CompatibleCreateBlock(int x, int y, IBlockType type, int param1, int param2);
  void GenerateMilkTileRow(int row);
  void StartEffectTrellwayGateFillMilk(bool isEnterGate);
  // Goes on to the level's next sub-board, if it has one.
  Routine GoNextMapOrClear();

  // ---- Finding cells. Each gives null where there is none.

  Slot* GetSlot(int x, int y) const { return IsInvalidCoordi(x, y) ? slots[CellKey(x, y)].Get() : nullptr; }
  Slot* GetSlot(BoardPosition cell) const { return GetSlot(cell.x, cell.y); }
  Slot* GetNearSlot(int x, int y, Side side) const;
  // By the cells' own coordinates, which differ from their keys while a group turns.
  Slot* GetSlotFromSlotPosition(int x, int y) const;
  BlockInterface* GetBlock(int x, int y) const;
  Chip* GetChip(int x, int y) const;
  // Every cell there is, column by column, each from the bottom.
  auto Cells() const {
    return slots | std::views::transform(&Ref<Slot>::Get) | std::views::filter([](Slot* slot) { return slot; });
  }

  // The world centre of a position, with or without a cell.
  Vec3 GetSlotPosition(int x, int y) const;
  // Despite its name, true for a position on the board.
  static constexpr bool IsInvalidCoordi(int x, int y) { return MapBoardData::Contains(x, y); }
  static Side GetGateDirection(int x, int y);

  // ---- Crushing and scoring. The two crushes return whether a block took a fresh hit.

  bool SlotCrush(int x, int y, const CrushOptions& options);
  void DelaySlotCrush(int x, int y, const CrushOptions& options, double delay);
  bool BlockCrush(int x, int y, bool radius, int fromCrushId = -1, int subId = -1);
  void SetScore(int x, int y, ScoreType scoreType, int colorId, int addScoreBlockCount = 0);

  // ---- Making chips. Each is put into cell (x, y) and starts at `position`; a colour that is none gives null.
  // A special made by a match, `isCombination`, is briefly invulnerable.

  // Replaces the cell's chip, keeping its colour when `colorId` is -1. When nothing is made, returns the old chip.
  Chip* AddPowerup(int x, int y, Powerup powerup, int colorId = -1);
  Chip* GetNewSimpleChip(int x, int y, const Vec3& position);
  Chip* GetNewSimpleChip(int x, int y, const Vec3& position, int colorId);
  Chip* GetNewBomb(int x, int y, const Vec3& position, int colorId, bool isCombination = false);
  Chip* GetNewColorHBomb(int x, int y, const Vec3& position, int colorId, bool isCombination = false);
  Chip* GetNewColorVBomb(int x, int y, const Vec3& position, int colorId, bool isCombination = false);
  Chip* GetNewRainbowBomb(int x, int y, const Vec3& position, bool isCombination = false);
  Chip* GetNewCandyChip(int x, int y, const Vec3& position, bool isCombination = false);
  Chip* GetNewPlusMoveChip(int x, int y, const Vec3& position, int colorId);
  Chip* GetBringDownChip(int x, int y, const Vec3& position);
  Chip* GetOreoCrackerChip(int x, int y, const Vec3& position);
  // Lines a new chip up behind the one that is falling ahead of it.
  void SetChipPositionNextDownChip(int x, int y);

  // ---- Moving cells. Call RefreshNearSlots when they have all arrived.

  // Returns how long the move takes.
  double MoveSlot(int fromX, int fromY, int targetX, int targetY, double movingTime, Ease easeType);
  Routine TweenScaleSlot(Ref<Object> object, Ease easeType);
  void RefreshNearSlots();

  // ---- Scrolling a dig board (in obstacles/). Lines count from the edge at which new ground enters.

  int SearchHighestDigBlock() const;
  static bool DigCheckLineDataIndexEnd();
  Routine ProcessDigMoveNextLine();

  // ---- The frame and the marks

  void DrawBoardOutline();
  BoardOutlineType GetOutlineType(int i, int j) const;
  void OffBoardOutline();
  void FadeBoardOutline(bool isFadeIn);
  void DrawMovingSlotOutlineEffect(MapDataMovingSlot& group) { DrawGroupOutline(group); }
  void DrawRotationSlotOutlineEffect(MapDataRotationSlot& group) { DrawGroupOutline(group); }
  void RemoveTutorialOutlineEffect();
  // Whether these are the tutorial's two cells, in either order.
  bool IsTutorialPair(BoardPosition a, BoardPosition b) const;

  // Set by the template.
  std::array<Sprite, 2> SpritesSlotBackground;
  std::array<Template, static_cast<std::size_t>(BoardOutlineType::Max)> PrefabBoardOutlines;

  std::shared_ptr<MapBoardData> boardData;
  int CurrentMapIndex = 0;
  Ref<Object> slotGroup;
  std::array<Ref<Slot>, kCellCount> slots;  // By CellKey.

  // The board's own copies, which moving groups carry along.
  GeneratorDropLists dicGeneratorDrop;
  GeneratorSpecialDropTables dicGeneratorSpecialDrop;
  Grid<bool> bringDownGenerator{width, height};

  std::vector<Ref<CandyFactory>> listCandyFactory;
  std::vector<Ref<Crow>> listCrowBlock;
  std::vector<Ref<PastryBag>> listPastryBag;
  std::vector<Ref<GreenSlimeParent>> listSlime;
  std::vector<Ref<MilkCarton>> listMilkCarton;
  std::vector<Ref<NumberChocolateBlock>> listNumberChocolate;
  std::vector<Ref<Object>> listCowBell;
  std::vector<Ref<Slot>> listRailStartSlot;
  std::vector<Ref<Wall>> listWall;
  int remainRescueFriendInBoard = 0;
  // The gingerbread figures still covered, by their top left cell.
  std::map<BoardPosition, Ref<Object>> ObjRescueGingerMan;

  Ref<Object> BoardOutlineGroup;
  bool enabledTutorialOutlineEffect = false;

 private:
  void GenerateSlots();
  Vec3 SlotGroupPosition() const;
  void GenerateSlot(BoardPosition cell);
  void AddGenerator(Slot* slot);
  void AddGoalMarks(Slot* slot);
  void GenerateBlocks();
  void SetYarnBlocks();
  int FindYarnPath(BoardPosition from, Side side) const;
  void CreateYarnAndClothButton(BoardPosition from, Side side, int length);
  void LinkYarns(BoardPosition from, Side side);
  void RefreshTunnelWall();
  // A tunnel's picture lies at its place on the board, as its walls do, and not on the cell that stands there.
  static std::string TunnelPictureName(BoardPosition cell);
  void GenerateWalls();
  void RefreshWall();
  void GenerateDropWalls();
  void GenerateChips();
  void GeneratePowerups();
  void SetRailSlot();
  void GenerateTrellwayGate();
  Object* AddGate(BoardPosition cell);
  void GenerateJelly();
  void GenerateMilkTileFirst();
  void GenerateRescueGingerMan();
  void AddGingerMan(BoardPosition anchor, RescueGingerManSize size);
  bool IsLastSubBoard() const;
  Routine MoveNextMap();

  void CrushChip(Slot* slot, const CrushOptions& options);

  BoardOutlineType OpenForGates(BoardPosition corner, BoardOutlineType type) const;
  Routine FadeOutline(bool isFadeIn);
  void SetOutlineAlpha(double alpha);
  void DrawGroupOutline(MapDataSlotGroup& group);
  void DrawTutorialOutlineEffect();
  void createTutorialOutlineEffect(Slot* slot, Side side);
  Routine doTutorialCursorAnimation(BoardPosition from, BoardPosition to);

  Ref<Object> oldSlotGroup;
  Ref<Object> rescueGingerManGroup;
  Ref<Object> objTrellwayGateEnter;
  Ref<Object> objTrellwayGateExit;
  Ref<Object> objTrellwayGateExitArrow;
  std::vector<Ref<Object>> objTutorialEffects;
  Ref<Object> objTutorialGuideCursor;
  RoutineHandle outlineFade;
};

}  // namespace trellway
