/*
 * Turns art into sprites along two paths. The rows of sprites.tsv become SpriteData and are
 * registered with Sprite, while PNG or JPEG bytes are decoded once to prove them readable and to
 * learn their size, then handed to a Sprite still encoded.
 */
#include "platform/pictures.h"

#include <SDL_image.h>

#include "platform/files.h"
#include "platform/video/sdl_handles.h"

namespace trellway {
namespace {

// The cells of a row of sprites.tsv, left to right. kColumnCount has to stay last, since it is the
// row length that ReadSpriteTable accepts.
enum Column {
  kName,
  kPage,
  kX,
  kY,
  kWidth,
  kHeight,
  kDesignWidth,
  kDesignHeight,
  kSliceLeft,
  kSliceBottom,
  kSliceRight,
  kSliceTop,
  kColumnCount
};

}  // namespace

std::vector<SpriteData> ReadSpriteTable(const std::filesystem::path& artFolder) {
  std::vector<SpriteData> table;
  for (const auto& row : ReadTsv(artFolder / "sprites.tsv")) {
    if (row.size() != kColumnCount) continue;
    const auto pixels = [&](Column column) { return std::stoi(row[column]); };
    const auto units = [&](Column column) { return std::stod(row[column]); };
    table.push_back({.name = row[kName],
                     .size = {units(kDesignWidth), units(kDesignHeight)},
                     .slice = {units(kSliceLeft), units(kSliceBottom), units(kSliceRight), units(kSliceTop)},
                     .page = row[kPage],
                     .x = pixels(kX),
                     .y = pixels(kY),
                     .width = pixels(kWidth),
                     .height = pixels(kHeight)});
  }
  return table;
}

void LoadSpriteTable(const std::filesystem::path& artFolder) {
  static std::filesystem::path loaded;
  // Stores the new folder and compares the old one in one step, so only a repeat of the latest
  // folder is skipped.
  if (std::exchange(loaded, artFolder) == artFolder) return;
  for (SpriteData& sprite : ReadSpriteTable(artFolder)) Sprite::Register(std::move(sprite));
}

SdlPtr<SDL_Surface> ReadPicture(std::string_view bytes) {
  const SdlPtr<SDL_RWops> source(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  if (!source || (!IMG_isPNG(source.get()) && !IMG_isJPG(source.get()))) return nullptr;
  // The 0 tells SDL_image not to close the stream, which `source` still owns.
  return ToRgba(SdlPtr<SDL_Surface>(IMG_Load_RW(source.get(), 0)));
}

Sprite DecodePicture(std::string_view bytes) {
  // Read whole once, so that a damaged file gives no sprite.
  const SdlPtr<SDL_Surface> picture = ReadPicture(bytes);
  if (!picture) return {};
  return Sprite::FromFile(picture->w, picture->h, std::string(bytes));
}

}  // namespace trellway
