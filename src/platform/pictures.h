// Sprites from outside the program: the art build's table, and downloaded pictures.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/draw/sprite.h"

namespace trellway {

std::vector<SpriteData> ReadSpriteTable(const std::filesystem::path& artFolder);

// Registers every sprite of the folder's index. The table lasts for the process, so a second call does nothing.
void LoadSpriteTable(const std::filesystem::path& artFolder);

// From the bytes of a PNG or JPEG file; no sprite when they are anything else. The sprite keeps the file, which is
// smaller than its pixels, and which is read again whenever they are needed.
Sprite DecodePicture(std::string_view bytes);

}  // namespace trellway
