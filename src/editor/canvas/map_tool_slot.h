// One cell of the editor's canvas: the rules for editing it, and its picture, which is drawn from the level's data.
#pragma once

#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/scene/ref.h"
#include "level/board_position.h"
#include "level/kinds/block_type.h"
#include "level/kinds/chip_type.h"
#include "level/kinds/drop_direction.h"

namespace trellway {

class Object;

// The editing operations change the current sub-board; those that put something on the cell take it off when it is
// there already, unless they say otherwise.
class MapToolSlot {
 public:
  static constexpr double kSize = 100;

  MapToolSlot(BoardPosition position, Object* cellObject);

  bool IsNull() const;
  // A hole keeps most of its layers, out of sight, until it is a cell again.
  void ChangeNull();
  // Takes everything off it; a hole stays a hole, with nothing left to bring back.
  void Reset();

  // These always set.
  void SetChip(ChipType type, int color);
  void SetEraseChip() { SetChip(ChipType::None, 0); }
  void SetDirection(DropDirection direction, bool isLocked);
  void SetRoadGate(bool isEntrance);
  void SetRescueGingerMan(int width, int height);
  void RemoveRescueGingerMan();

  // On a cell that holds another kind of block, it only takes that one off.
  void SetObs(IBlockType type);
  void RemoveObs();
  // Ignored unless the cell holds a pastry bag.
  void SetPastryBagParams(int turns, int chocolates);

  void SetRockCandyTile(int level);
  void SetJellyTile();
  void SetMilkTile();
  void SetWall(bool isHorizontal);
  void SetTunnel(int number);
  void SetRailImage(int number);
  void SetRibbon(int number);
  void SetKnot(int number);
  void SetYarn();
  void SetClothButton(int number);
  void RemoveRibbonAndYarn();
  void SetGenerator();
  void SetGeneratorSpecial();
  void SetBringDown(bool isStart);
  void SetTutorial();
  void SetSafeObs();

  // ---- Drawing (map_tool_slot_drawing.cpp)

  void Redraw();
  void SetActiveDirectionLayer(bool show);

  // One picture or label of the cell's stack.
  struct Layer {
    bool operator==(const Layer&) const = default;

    std::string key;  // Of its icon; a label has none.
    Vec2 position;
    double size = kSize;
    Color color;
    std::string text;
  };

  BoardPosition boardPosition;
  Ref<Object> objParent;

 private:
  bool RemoveGenerators();
  void AddNumberChocolateInOrder();
  void DeleteNumberChocolateInOrder();
  void Draw(const Layer& layer);
  void RedrawGingerMan();

  std::vector<Layer> shownLayers;
  Ref<Object> objRescueGingerMan;
  bool showsDirection = true;
};

}  // namespace trellway
