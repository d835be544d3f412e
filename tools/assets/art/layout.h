// Decides which atlas page each drawing goes on, and where.
#pragma once

#include <string>
#include <vector>

#include "drawing.h"

namespace trellway {

struct Placement {
  const Drawing* drawing = nullptr;
  int x = 0;
  int y = 0;
};

struct Page {
  std::string name;
  int width = 0;
  int height = 0;
  int margin = 0;  // Pixels round each sprite that repeat its edge, so that filtering never reads a neighbour.
  std::vector<Placement> placements;
};

// The atlas whose drawings each have a page of their own, named after it.
inline constexpr char kUnpackedAtlas[] = "backgrounds";

// The pages point into `drawings`. Throws when a drawing is larger than a page.
std::vector<Page> LayOutPages(const std::vector<Drawing>& drawings);

}  // namespace trellway
