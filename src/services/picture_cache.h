// Downloaded pictures, kept in the data folder under names that come from outside.
#pragma once

#include <string_view>

#include "engine/draw/sprite.h"

namespace trellway {

// With a name that it does not accept, none of these touches a file.
struct PictureCache {
  // A plain file name with a picture's extension, which none of the game's own files in that folder has.
  static bool Accepts(std::string_view name);

  // No sprite when the file is missing or damaged.
  static Sprite Load(std::string_view name);
  static bool Store(std::string_view name, std::string_view bytes);
  static void Remove(std::string_view name);
};

}  // namespace trellway
