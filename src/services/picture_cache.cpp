#include "services/picture_cache.h"

#include <algorithm>
#include <array>

#include "platform/files.h"
#include "platform/pictures.h"
#include "platform/settings.h"

namespace trellway {
namespace {

constexpr std::array kExtensions = {".png", ".jpg", ".jpeg", ".PNG", ".JPG", ".JPEG"};

std::filesystem::path FileOf(std::string_view name) { return GetSettings().cacheDir / name; }

}  // namespace

bool PictureCache::Accepts(std::string_view name) {
  return IsPlainFileName(name) &&
         std::ranges::any_of(kExtensions, [name](std::string_view extension) { return name.ends_with(extension); });
}

Sprite PictureCache::Load(std::string_view name) {
  const auto bytes = Accepts(name) ? ReadFile(FileOf(name)) : std::nullopt;
  return bytes ? DecodePicture(*bytes) : Sprite();
}

bool PictureCache::Store(std::string_view name, std::string_view bytes) {
  return Accepts(name) && ReplaceFile(FileOf(name), bytes, Durability::Cached);
}

void PictureCache::Remove(std::string_view name) {
  std::error_code ignored;
  if (Accepts(name)) std::filesystem::remove(FileOf(name), ignored);
}

}  // namespace trellway
