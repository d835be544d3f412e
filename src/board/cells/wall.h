// Wall: a barrier between two board positions that cuts the links of whichever cells stand there.
#pragma once

#include "engine/scene/component.h"

namespace trellway {

class Wall : public Component {
 public:
  // Cuts the links, or destroys the wall when it has no cell on one of its sides.
  void Initialize();

  bool h = false;  // On the top edge of (x, y); otherwise on its right edge.
  int x = 0;
  int y = 0;
};

}  // namespace trellway
