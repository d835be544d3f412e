// Layouts: they place their object's active children, in order and by the children's own sizes, late in every frame.
#pragma once

#include "engine/scene/object.h"

namespace trellway {

class Layout : public Component {
 public:
  // Lays out now, inner layouts first, for code that needs the result in this frame.
  void Rebuild();

  void OnEnable() override { Rebuild(); }
  void LateUpdate() override { Rebuild(); }

  Vec2 padding;
  // Where in the object's rectangle the children go.
  Vec2 alignment = anchor::kCentre;
  // Resizes the object to hold them: a row's length, a grid's height.
  bool fitsContent = false;

 protected:
  virtual void Arrange(const std::vector<Object*>& items) = 0;
  // The place of a block of that size in the object's rectangle.
  Rect Align(const Vec2& blockSize) const;
  static void Place(Object* item, const Vec2& bottomLeft);

 private:
  std::vector<Object*> activeChildren;
};

enum class Axis { Horizontal, Vertical };

// Left to right, or top to bottom.
class RowLayout : public Layout {
 public:
  explicit RowLayout(Axis axis = Axis::Horizontal, double spacing = 0) : axis(axis), spacing(spacing) {}

  Axis axis;
  double spacing;

 private:
  void Arrange(const std::vector<Object*>& items) override;
};

// Row by row from the top left, each child centred in its cell; a child with no size gets the cell's.
class GridLayout : public Layout {
 public:
  GridLayout(int columns, const Vec2& cellSize, const Vec2& spacing = {})
      : columns(columns), cellSize(cellSize), spacing(spacing) {}

  int columns;
  Vec2 cellSize;
  Vec2 spacing;

 private:
  void Arrange(const std::vector<Object*>& items) override;
};

}  // namespace trellway
