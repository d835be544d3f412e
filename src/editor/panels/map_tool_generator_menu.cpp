/*
 * Keeps a list of rows in step with the generators of the edited sub-board and writes the drops
 * chosen there back to it. RefreshGenerator asks the derived panel which cells count, removes and
 * adds rows, and lets each row read its own cell. Edits run the other way, from a row to its menu
 * and on to EditedBoard. highlightedCell ties the list to the canvas and, for first drops, names
 * the cell that a chosen code goes to.
 */
#include "editor/panels/map_tool_generator_menu.h"

#include <cstdint>

#include "editor/map_tool_manager.h"
#include "editor/map_tool_support.h"
#include "shell/util/text.h"

namespace trellway {

// ---- Both panels

void MapToolGeneratorPanel::Reset() {
  DestroyChildren(ObjGeneratorListContent);
  // The order goes with the rows, so the next refresh numbers the generators by x and then y:
  // (0,5) comes before (1,0).
  rows.clear();
  highlightedCell.reset();
}

void MapToolGeneratorPanel::RefreshGenerator() {
  // A cell with drops but no slot gets no row.
  const auto hasRow = [this](BoardPosition cell) { return EditedBoard().slots[cell] && IsGenerator(cell); };
  for (GeneratorRow* row : rows) {
    if (!hasRow(row->cell)) Destroy(row->Owner());
  }
  // Relies on a Ref reading as empty once its object is destroyed, so it must follow the loop
  // above.
  std::erase_if(rows, [](const Ref<GeneratorRow>& row) { return !row; });
  // Otherwise OnPressSelectBlock could look up the drops of a cell that has none.
  if (highlightedCell && !hasRow(*highlightedCell)) highlightedCell.reset();

  for (int x = 0; x < MapData::MaxWidth; ++x) {
    for (int y = 0; y < MapData::MaxHeight; ++y) {
      // Number 0 means no row yet. New rows go to the end, so the others keep their order.
      if (hasRow({x, y}) && NumberOf({x, y}) == 0) AddGenerator({x, y});
    }
  }
  // Numbers are written afresh each time: when row 2 of 3 goes, the third becomes 2.
  for (int number = 1; GeneratorRow * row : rows) {
    row->TextGeneratorIndex->SetText(std::to_string(number++));
    row->RefreshFromMapData();
  }
}

void MapToolGeneratorPanel::AddGenerator(BoardPosition cell) {
  // The cell must be set before the row's first RefreshFromMapData, which looks its drops up by
  // it.
  rows.emplace_back(Instantiate<GeneratorRow>(rowTemplate, ObjGeneratorListContent))->cell = cell;
}

int MapToolGeneratorPanel::NumberOf(BoardPosition cell) const {
  const auto row = std::ranges::find_if(rows, [cell](const Ref<GeneratorRow>& each) { return each->cell == cell; });
  return row == rows.end() ? 0 : static_cast<int>(row - rows.begin()) + 1;
}

void MapToolGeneratorPanel::Highlight(BoardPosition cell) {
  highlightedCell = cell;
  MapToolManager::Instance()->RedrawCanvas();
}

// IsHighlighted depends on the panel being active, so the cell has to be redrawn whenever the
// panel comes or goes.
void MapToolGeneratorPanel::OnEnable() { RedrawHighlight(); }

void MapToolGeneratorPanel::OnDisable() {
  // Not when the whole editor goes: the level is then a test play's, or nobody's.
  if (const auto* editor = MapToolManager::Existing(); editor && editor->IsActiveAndEnabled()) RedrawHighlight();
}

void MapToolGeneratorPanel::RedrawHighlight() {
  if (highlightedCell) MapToolManager::Instance()->SlotAt(*highlightedCell).Redraw();
}

// ---- First drops

void GeneratorDropList::RefreshFromMapData() {
  const MapToolManager* editor = MapToolManager::Instance();
  for (int index = 0; const MapDataDropBlock& drop : EditedBoard().dicGeneratorDropBlock.at(cell).dropBlocks) {
    ShowIcon(ImageDropBlocks[index], drop.IsRandom() ? nullptr : editor->GetBlockSprite(drop.chipType, drop.chipColor));
    Image* frame = frames[index];
    frame->color =
        (editor->generatorMenu->IsBeingEdited(cell, index++) ? kEditorRed : kWhite).WithAlpha(frame->color.a);
  }
}

void GeneratorDropList::OnPressSelectDropBlockButton(int index) {
  MapToolManager::Instance()->generatorMenu->OnPressSelectGeneratorDropList(cell, index);
}

void MapToolGeneratorMenu::Update() {
  // Digits typed into a field must not change a drop as well.
  if (InputField::Focused()) return;
  for (int color = 1; color <= MapData::MaxBlockColor; ++color) {
    // Needs the digit keys to follow one another in Key: colour 3 is Digit1 + 3 - 1, which is
    // Digit3.
    if (Input::Pressed(static_cast<Key>(static_cast<int>(Key::Digit1) + color - 1))) OnKeyPressSelectBlock(color);
  }
}

void MapToolGeneratorMenu::OnPressSelectGeneratorDropList(BoardPosition cell, int index) {
  SelectedGeneratorDropListIndex = index;
  Highlight(cell);
}

void MapToolGeneratorMenu::OnPressSelectBlock(std::string_view code) {
  if (!highlightedCell) return;
  if (code == "RA") {
    // A default entry is the random one, which its row shows without an icon.
    EditedBoard().dicGeneratorDropBlock.at(*highlightedCell).dropBlocks.at(SelectedGeneratorDropListIndex) = {};
  } else {
    EditedBoard().SetGeneratorDropBlock(*highlightedCell, SelectedGeneratorDropListIndex, code);
  }
  RefreshGenerator();
}

void MapToolGeneratorMenu::OnKeyPressSelectBlock(int blockId) {
  OnPressSelectBlock(MapData::GetChipJsonFormat(ChipType::SimpleChip, blockId));
}

// A cell that a record gives both kinds is a special one.
bool MapToolGeneratorMenu::IsGenerator(BoardPosition cell) const {
  return EditedBoard().dicGeneratorDropBlock.contains(cell) &&
         !EditedBoard().dicGeneratorSpecialDropBlock.contains(cell);
}

// ---- Tables of percentages

void GeneratorSpecialDropList::RefreshFromMapData() {
  // Wide enough for typed values that overflow an int when added, such as twice 2,000,000,000.
  std::int64_t total = 0;
  for (int index = 0; const auto& entry : EditedBoard().dicGeneratorSpecialDropBlock.at(cell).dropBlocks) {
    // A zero shows as an empty field, and an emptied field is read back as zero.
    ShowText(items[index++], entry.prob == 0 ? "" : std::to_string(entry.prob));
    total += entry.prob;
  }
  TextTotalProb->SetText(std::to_string(total));
  // 40 and 60 show white, 40 and 50 red. The colour only warns; the values stay as entered.
  TextTotalProb->color = total == kFullPercent ? kWhite : kEditorRed;
}

void GeneratorSpecialDropList::OnChangeItemsProb(std::string_view code, std::string_view text) {
  MapToolManager::Instance()->generatorSpecialMenu->SetProb(cell, code, ParseIntOrZero(text));
}

int MapToolGeneratorSpecialMenu::GetGeneratorSpecialBlockIndex(std::string_view code) {
  const auto found = std::ranges::find(blockListNames, code);
  return found == blockListNames.end() ? -1 : static_cast<int>(found - blockListNames.begin());
}

void MapToolGeneratorSpecialMenu::SetProb(BoardPosition cell, std::string_view blockName, int prob) {
  const int index = GetGeneratorSpecialBlockIndex(blockName);
  if (index < 0) return;
  // The index is the code's place in blockListNames, the same order in which a row's fields are
  // filled.
  EditedBoard().SetGeneratorSpecialDropBlock(cell, index, blockName, prob);
  Highlight(cell);
}

bool MapToolGeneratorSpecialMenu::IsGenerator(BoardPosition cell) const {
  return EditedBoard().dicGeneratorSpecialDropBlock.contains(cell);
}

}  // namespace trellway
