// ScenePainter: turns the scene tree into a draw list, camera by camera.
#pragma once

#include <tuple>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/draw/painter.h"
#include "engine/ui/canvas.h"

namespace trellway {

// It keeps its working lists between frames, so that a steady frame allocates nothing.
class ScenePainter {
 public:
  void Paint(const Object& root, DrawList& list);

  // Which of the kinds that painting looks for a component is, worked out once for each class: a cast for each kind
  // and each of thousands of components would cost more than the painting itself.
  class Roles {
   public:
    unsigned Of(const Component& component);

   private:
    std::unordered_map<const std::type_info*, unsigned> byClass;
  };

 private:
  struct WorldGraphic {
    const Graphic* graphic;
    Layer layer;
    double alpha;
    std::tuple<SortingLayer, int, double, std::size_t> rank;
  };
  template <class T>
  struct Ranked {
    const T* component;
    std::pair<double, std::size_t> rank;
  };

  void Gather(const Object& object, Layer layer, double alpha, bool isUnderCanvas);

  std::vector<WorldGraphic> graphics;
  std::vector<Ranked<Camera>> cameras;
  std::vector<Ranked<Canvas>> canvases;
  Roles roles;
};

}  // namespace trellway
