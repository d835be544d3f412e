#include "platform/video/texture_cache.h"

#include <fmt/format.h>

#include "engine/diagnostics/failure.h"
#include "platform/pictures.h"
#include "platform/video/page_file.h"

namespace trellway {
namespace {

// Loading a page again costs a visible hitch, so an unused one lingers while there is room.
constexpr size_t kBudgetBytes = 32 << 20;
constexpr int kIdleFramesOverBudget = 250;
constexpr int kIdleFramesWithinBudget = 6000;
constexpr int kIdleFramesOfPicture = 50;

constexpr double kSpareDetailToHalve = 1.95;
constexpr int kPixelBytes = 4;

SdlPtr<SDL_Surface> Premultiplied(const SpriteData& sprite) {
  SdlPtr<SDL_Surface> picture = BlankPicture(sprite.width, sprite.height);
  if (!picture) return nullptr;
  // The one format that SDL takes here has its alpha in the same byte as ours.
  static_assert(SDL_PIXELFORMAT_RGBA32 == SDL_PIXELFORMAT_ABGR8888);
  SDL_PremultiplyAlpha(sprite.width, sprite.height, SDL_PIXELFORMAT_ARGB8888, sprite.pixels.data(), picture->pitch,
                       SDL_PIXELFORMAT_ARGB8888, picture->pixels, picture->pitch);
  return picture;
}

}  // namespace

TextureCache::TextureCache(RenderTarget& target, std::filesystem::path folder)
    : target(target), artFolder(std::move(folder)) {
  for (const SpriteData& sprite : ReadSpriteTable(artFolder)) {
    Page& page = pages[sprite.page];
    page.pixels += sprite.width * sprite.height;
    page.units += sprite.size.x * sprite.size.y;
  }
}

void TextureCache::BeginFrame(double pixelsPerUnit) {
  ++frame;
  for (auto& [name, page] : pages) {
    const bool halve = std::sqrt(page.pixels / page.units) >= pixelsPerUnit * kSpareDetailToHalve;
    if (std::exchange(page.halved, halve) != halve) loadedPages.erase(name);
  }
}

const TextureCache::Entry& TextureCache::Use(const SpriteData& sprite) {
  Entry& entry = sprite.page.empty() ? loadedPictures[sprite.pixelsId] : loadedPages[sprite.page];
  if (entry.lastFrame == 0 && sprite.page.empty()) {
    entry = Upload(Premultiplied(sprite).get());
  } else if (entry.lastFrame == 0) {
    const PageFile file(artFolder, sprite.page);
    const bool halved = pages[sprite.page].halved;
    entry = halved ? Upload(file.HalfSize().get()) : Upload(file.Picture());
    if (halved) entry.size *= 2;
    if (!entry.texture) ReportFailure(fmt::format("cannot load the page {} from {}", sprite.page, artFolder.string()));
  }
  entry.lastFrame = frame;
  return entry;
}

TextureCache::Entry TextureCache::Upload(SDL_Surface* picture) {
  if (!picture) return {};
  Entry entry{.size = {picture->w, picture->h}};
  entry.texture = target.CreateTexture(picture->w, picture->h);
  entry.texture->Write({0, 0, picture->w, picture->h}, picture->pixels, picture->pitch);
  entry.bytes = static_cast<size_t>(picture->w) * picture->h * kPixelBytes;
  return entry;
}

void TextureCache::EndFrame(bool releaseUnused) {
  const auto dropIdle = [&](auto& entries, int framesAllowed) {
    std::erase_if(
        entries, [&](const auto& each) { return frame - each.second.lastFrame > (releaseUnused ? 0 : framesAllowed); });
  };
  dropIdle(loadedPictures, kIdleFramesOfPicture);
  dropIdle(loadedPages, Bytes() > kBudgetBytes ? kIdleFramesOverBudget : kIdleFramesWithinBudget);
}

size_t TextureCache::Bytes() const {
  size_t total = 0;
  for (const auto& [name, entry] : loadedPages) total += entry.bytes;
  for (const auto& [id, entry] : loadedPictures) total += entry.bytes;
  return total;
}

}  // namespace trellway
