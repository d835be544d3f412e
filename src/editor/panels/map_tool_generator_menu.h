// The two panels that give each generator cell a numbered row: its first drops, or its table of percentages.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"
#include "level/map_data_generator_drop.h"

namespace trellway {

class Image;
class InputField;
class Text;

class GeneratorRow : public Component {
 public:
  virtual void RefreshFromMapData() = 0;

  BoardPosition cell;
  Ref<Text> TextGeneratorIndex;
};

// Numbers the generators in the order in which they were placed, or found on a new board.
class MapToolGeneratorPanel : public Component {
 public:
  // Forgets the rows and their order.
  void Reset();
  // Adds and removes rows until they match the sub-board's generators.
  void RefreshGenerator();
  // From 1; 0 for a cell with no row.
  int NumberOf(BoardPosition cell) const;
  bool IsHighlighted(BoardPosition cell) const { return IsActiveAndEnabled() && highlightedCell == cell; }

  void OnEnable() override;
  void OnDisable() override;

  Ref<Object> ObjGeneratorListContent;
  Template rowTemplate;

 protected:
  virtual bool IsGenerator(BoardPosition cell) const = 0;
  void Highlight(BoardPosition cell);

  std::optional<BoardPosition> highlightedCell;

 private:
  void AddGenerator(BoardPosition cell);
  void RedrawHighlight();

  std::vector<Ref<GeneratorRow>> rows;
};

class GeneratorDropList : public GeneratorRow {
 public:
  void RefreshFromMapData() override;
  void OnPressSelectDropBlockButton(int index);

  std::array<Ref<Object>, LevelLimits::MaxDropList> ImageDropBlocks;
  std::array<Ref<Image>, LevelLimits::MaxDropList> frames;
};

class MapToolGeneratorMenu : public MapToolGeneratorPanel {
 public:
  void Update() override;

  void OnPressSelectGeneratorDropList(BoardPosition cell, int index);
  // "RA" stands for a random candy.
  void OnPressSelectBlock(std::string_view code);
  void OnKeyPressSelectBlock(int blockId);
  bool IsBeingEdited(BoardPosition cell, int index) const {
    return highlightedCell == cell && SelectedGeneratorDropListIndex == index;
  }

 private:
  bool IsGenerator(BoardPosition cell) const override;

  int SelectedGeneratorDropListIndex = 0;
};

class GeneratorSpecialDropList : public GeneratorRow {
 public:
  void RefreshFromMapData() override;
  void OnChangeItemsProb(std::string_view code, std::string_view text);

  std::array<Ref<InputField>, LevelLimits::MaxDropProbList> items;  // In the order of blockListNames.
  Ref<Text> TextTotalProb;
};

class MapToolGeneratorSpecialMenu : public MapToolGeneratorPanel {
 public:
  static constexpr const auto& blockListNames = MapDataGeneratorSpecialDrop::blockListNames;

  // -1 for a code that no table holds.
  static int GetGeneratorSpecialBlockIndex(std::string_view code);
  void SetProb(BoardPosition cell, std::string_view blockName, int prob);

 private:
  bool IsGenerator(BoardPosition cell) const override;
};

}  // namespace trellway
