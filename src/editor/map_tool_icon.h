// How the editor pictures and names a palette word or a level code.
#pragma once

#include <string>

#include "engine/color.h"
#include "engine/draw/sprite.h"

namespace trellway {

class Object;

struct MapToolIcon {
  std::string caption;
  std::string hint;  // What a click with it does.
  Sprite sprite;
  double degrees = 0;
  Sprite overlay;
  std::string spriteName;  // For what can be tied on: "H" and "V" take a knot, "yarn" a button.
};

// Replaces the holder's children by the icon, fitted to its rectangle. Null leaves it empty.
void ShowIcon(Object* holder, const MapToolIcon* icon, Color tint = kWhite);

}  // namespace trellway
