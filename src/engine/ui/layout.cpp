/*
 * Gathers the owner's active children, lets nested layouts that fit their content settle their own
 * size first, then hands the list to Arrange. Arrange measures the whole block, resizes the owner
 * if asked, and only then calls Align, which reads the owner's current rectangle. Place then sets
 * each child by its bottom left corner.
 */
#include "engine/ui/layout.h"

namespace trellway {

void Layout::Rebuild() {
  activeChildren.clear();
  for (int i = 0; i < Owner()->ChildCount(); ++i) {
    Object* child = Owner()->Child(i);
    if (!child->IsActiveSelf()) continue;
    if (auto* inner = child->Get<Layout>(); inner && inner->fitsContent) inner->Rebuild();
    activeChildren.push_back(child);
  }
  Arrange(activeChildren);
}

Rect Layout::Align(const Vec2& blockSize) const {
  const Rect room = Owner()->LocalRect();
  const Vec2 corner = room.min + padding + (room.Size() - padding * 2 - blockSize) * alignment;
  return {corner, corner + blockSize};
}

// Subtracting the item's own corner makes this work wherever its origin lies.
void Layout::Place(Object* item, const Vec2& bottomLeft) { item->SetLocalPosition(bottomLeft - item->LocalRect().min); }

void RowLayout::Arrange(const std::vector<Object*>& items) {
  const int along = axis == Axis::Horizontal ? 0 : 1;
  // Starting one spacing short cancels the extra one: three items of 10 with spacing 2 give -2 +
  // 36 = 34.
  double length = items.empty() ? 0 : -spacing;
  for (const Object* item : items) length += item->Size()[along] + spacing;
  if (fitsContent) {
    Vec2 size = Owner()->Size();
    size[along] = length + 2 * padding[along];
    Owner()->SetSize(size);
  }

  double used = 0;
  for (Object* item : items) {
    const Vec2 size = item->Size();
    Vec2 blockSize = size;
    blockSize[along] = length;
    const Rect block = Align(blockSize);
    Place(item, axis == Axis::Horizontal ? block.min + Vec2{used, 0} : Vec2{block.min.x, block.max.y - used - size.y});
    used += size[along] + spacing;
  }
}

void GridLayout::Arrange(const std::vector<Object*>& items) {
  const int count = static_cast<int>(items.size());
  // At least one, so that an empty list or zero columns cannot divide by zero.
  const int across = std::max(std::min(columns, count), 1);
  const Vec2 pitch = cellSize + spacing;
  // Rows round up: 7 children in 3 columns take (7 + 2) / 3 = 3. The maximum keeps an empty grid
  // from a negative size.
  const Vec2 blockSize = glm::max(pitch * Vec2{across, (count + across - 1) / across} - spacing, Vec2{});
  if (fitsContent) Owner()->SetSize({Owner()->Size().x, blockSize.y + 2 * padding.y});

  const Rect block = Align(blockSize);
  const Vec2 firstCell{block.min.x, block.max.y - cellSize.y};
  for (int index = 0; Object * item : items) {
    if (item->Size() == Vec2{}) item->SetSize(cellSize);
    const int row = index / across;
    const int column = index++ % across;
    Place(item, firstCell + pitch * Vec2{column, -row} + (cellSize - item->Size()) / 2);
  }
}

}  // namespace trellway
