#include "platform/video/texture_cache.h"

#include <cstring>
#include <numbers>

#include <fmt/format.h>

#include "engine/diagnostics/failure.h"
#include "platform/pictures.h"
#include "platform/video/page_file.h"
#include "platform/video/rectangles.h"

namespace trellway {
namespace {

// Loading a page again costs a visible hitch, so an unused one lingers while there is room.
constexpr size_t kBudgetBytes = 32 << 20;
constexpr int kIdleFramesOverBudget = 250;
constexpr int kIdleFramesWithinBudget = 6000;
constexpr int kIdleFramesOfPicture = 50;

constexpr double kSpareDetailToHalve = 1.95;
// Up to this many pixels a unit on the screen, sprites are drawn from the pages made at one.
constexpr double kMostPixelsForOnePixelPages = 1 + 1e-6;
const char* const kOnePixelFolder = "1px";
constexpr int kPixelBytes = 4;
constexpr int kAlphaByte = 3;
constexpr int kRowsPerWrite = 64;

SdlPtr<SDL_Surface> Premultiplied(const SpriteData& sprite) {
  // A sprite that keeps its file, and not its pixels, has it read for them.
  SdlPtr<SDL_Surface> read;
  if (!sprite.file.empty()) {
    read = ReadPicture(sprite.file);
    if (!read || read->w != sprite.width || read->h != sprite.height) return nullptr;
  }
  SdlPtr<SDL_Surface> picture = BlankPicture(sprite.width, sprite.height);
  if (!picture) return nullptr;
  // The one format that SDL takes here has its alpha in the same byte as ours.
  static_assert(SDL_PIXELFORMAT_RGBA32 == SDL_PIXELFORMAT_ABGR8888);
  SDL_PremultiplyAlpha(sprite.width, sprite.height, SDL_PIXELFORMAT_ARGB8888,
                       read ? read->pixels : sprite.pixels.data(), read ? read->pitch : picture->pitch,
                       SDL_PIXELFORMAT_ARGB8888, picture->pixels, picture->pitch);
  return picture;
}

std::uint64_t PlaceKey(int x, int y) { return static_cast<std::uint64_t>(x) << 32 | static_cast<std::uint32_t>(y); }

// Filtering reaches one pixel beyond the area, so that ring must be opaque too, as far as the picture goes.
bool IsOpaqueArea(const SDL_Surface& picture, SDL_Rect area) {
  const SDL_Rect whole{0, 0, picture.w, picture.h};
  area = Intersection({area.x - 1, area.y - 1, area.w + 2, area.h + 2}, whole);
  if (IsEmpty(area)) return false;
  for (int y = area.y; y < area.y + area.h; ++y) {
    const auto* row = static_cast<const Uint8*>(picture.pixels) + std::ptrdiff_t{y} * picture.pitch;
    for (int x = area.x; x < area.x + area.w; ++x) {
      if (row[x * kPixelBytes + kAlphaByte] != SDL_ALPHA_OPAQUE) return false;
    }
  }
  return true;
}

constexpr double kFilterReach = 1.5;  // Pixels, from a pixel's middle to the farthest point that samples it.

// The pixels of an area that filtering may blend into a drawn one: those that are not clear, and their neighbours.
TextureCache::Footprint FootprintOfArea(const SDL_Surface& picture, const SDL_Rect& area) {
  const Vec2 half = Vec2{area.w, area.h} / 2.0;
  double nearest = HUGE_VAL;
  double farthest = 0;
  for (int y = 0; y < area.h; ++y) {
    const auto* row = static_cast<const Uint8*>(picture.pixels) + std::ptrdiff_t{area.y + y} * picture.pitch;
    for (int x = 0; x < area.w; ++x) {
      if (row[(area.x + x) * kPixelBytes + kAlphaByte] == 0) continue;
      const Vec2 offset = (Vec2{x, y} + 0.5 - half) / half;
      const double distance = glm::dot(offset, offset);
      nearest = std::min(nearest, distance);
      farthest = std::max(farthest, distance);
    }
  }
  const double margin = kFilterReach / std::min(half.x, half.y);
  if (nearest == HUGE_VAL) return {.hole = 0, .reach = 0};
  return {.hole = std::max(std::sqrt(nearest) - margin, 0.0), .reach = std::sqrt(farthest) + margin};
}

// How far from the area's middle, in halves of its width and height, no pixel that filtering may blend into a drawn one
// is less than opaque, up to the middles of its sides.
double OpaqueReachOfArea(const SDL_Surface& picture, const SDL_Rect& area) {
  const Vec2 half = Vec2{area.w, area.h} / 2.0;
  double nearest = 1;
  for (int y = 0; y < area.h; ++y) {
    const auto* row = static_cast<const Uint8*>(picture.pixels) + std::ptrdiff_t{area.y + y} * picture.pitch;
    for (int x = 0; x < area.w; ++x) {
      if (row[(area.x + x) * kPixelBytes + kAlphaByte] == SDL_ALPHA_OPAQUE) continue;
      const Vec2 offset = (Vec2{x, y} + 0.5 - half) / half;
      nearest = std::min(nearest, glm::dot(offset, offset));
    }
  }
  return std::max(std::sqrt(nearest) - kFilterReach / std::min(half.x, half.y), 0.0);
}

// The least share of its width and height by which the area, moved in from each side, is opaque: to a sixteenth.
double OpaqueInsetOfArea(const SDL_Surface& picture, const SDL_Rect& area) {
  constexpr int kSteps = 8;
  const auto isOpaqueWithin = [&](int step) {
    const int x = area.w * step / (2 * kSteps);
    const int y = area.h * step / (2 * kSteps);
    return IsOpaqueArea(picture, {area.x + x, area.y + y, area.w - 2 * x, area.h - 2 * y});
  };
  // From the middle out, as the smaller areas are the cheaper to look at.
  int step = kSteps - 1;
  if (!isOpaqueWithin(step)) return 0.5;
  while (step > 1 && isOpaqueWithin(step - 1)) --step;
  return static_cast<double>(step) / (2 * kSteps);
}

}  // namespace

SDL_Rect TextureCache::Entry::AreaOf(const SpriteData& sprite) const {
  if (places) {
    if (const auto found = places->find(sprite.name); found != places->end()) return found->second.pixels;
  }
  return {sprite.x, sprite.y, sprite.width, sprite.height};
}

bool TextureCache::Entry::IsOpaque(const SpriteData& sprite) const {
  const SDL_Rect area = AreaOf(sprite);
  const auto found = fills.find(PlaceKey(area.x, area.y));
  return found != fills.end() && found->second.opaque;
}

TextureCache::Footprint TextureCache::Entry::FootprintOf(const SpriteData& sprite) const {
  const SDL_Rect area = AreaOf(sprite);
  const auto found = fills.find(PlaceKey(area.x, area.y));
  return found == fills.end() ? Footprint() : found->second.footprint;
}

double TextureCache::Entry::OpaqueInsetOf(const SpriteData& sprite) const {
  const SDL_Rect area = AreaOf(sprite);
  const auto found = fills.find(PlaceKey(area.x, area.y));
  return found == fills.end() ? Fill().opaqueInset : found->second.opaque ? 0 : found->second.opaqueInset;
}

double TextureCache::Entry::OpaqueReachOf(const SpriteData& sprite) const {
  const SDL_Rect area = AreaOf(sprite);
  const auto found = fills.find(PlaceKey(area.x, area.y));
  return found == fills.end() ? 0 : found->second.opaqueReach;
}

TextureCache::TextureCache(RenderTarget& target, std::filesystem::path folder)
    : target(target), artFolder(std::move(folder)) {
  const auto addPages = [&](const std::vector<SpriteData>& sprites) {
    for (const SpriteData& sprite : sprites) {
      Page& page = pages[sprite.page];
      page.pixels += sprite.width * sprite.height;
      page.units += sprite.size.x * sprite.size.y;
      page.sprites.push_back({sprite.x, sprite.y, sprite.width, sprite.height});
    }
  };
  addPages(ReadSpriteTable(artFolder));
  // Each page of that set is named by its file within the art folder.
  std::vector<SpriteData> onePixelSprites;
  if (std::filesystem::exists(artFolder / kOnePixelFolder / "sprites.tsv")) {
    onePixelSprites = ReadSpriteTable(artFolder / kOnePixelFolder);
  }
  for (SpriteData& sprite : onePixelSprites) {
    sprite.page = fmt::format("{}/{}", kOnePixelFolder, sprite.page);
    onePixelPlaces[sprite.name] = {.page = sprite.page, .pixels = {sprite.x, sprite.y, sprite.width, sprite.height}};
  }
  addPages(onePixelSprites);
}

TextureCache::Place TextureCache::PlaceOf(const SpriteData& sprite) const {
  if (onePixel) {
    if (const auto found = onePixelPlaces.find(sprite.name); found != onePixelPlaces.end()) {
      return {.page = found->second.page, .pixels = found->second.pixels};
    }
  }
  return {.page = sprite.page, .pixels = {sprite.x, sprite.y, sprite.width, sprite.height}};
}

bool TextureCache::BeginFrame(double pixelsPerUnit) {
  ++frame;
  const bool wasOnePixel = onePixel;
  onePixel = !onePixelPlaces.empty() && pixelsPerUnit <= kMostPixelsForOnePixelPages;
  bool changed = onePixel != wasOnePixel;
  // Each is loaded again, at its new density.
  if (changed) loadedPages.clear();
  for (auto& [name, page] : pages) {
    const bool halve = std::sqrt(page.pixels / page.units) >= pixelsPerUnit * kSpareDetailToHalve;
    if (std::exchange(page.halved, halve) == halve) continue;
    if (loadedPages.erase(name) > 0) changed = true;
  }
  return changed;
}

const TextureCache::Entry& TextureCache::Use(const SpriteData& sprite) {
  if (sprite.page.empty()) {
    Entry& entry = loadedPictures[sprite.pixelsId];
    if (entry.lastFrame == 0) entry = Upload(Premultiplied(sprite).get());
    entry.lastFrame = frame;
    return entry;
  }
  const Place place = PlaceOf(sprite);
  auto found = loadedPages.find(place.page);
  if (found == loadedPages.end()) found = loadedPages.emplace(std::string(place.page), Entry()).first;
  Entry& entry = found->second;
  if (entry.lastFrame == 0) {
    const PageFile file(artFolder, found->first);
    const Page& page = pages.find(place.page)->second;
    const SdlPtr<SDL_Surface> half = page.halved ? file.HalfSize() : nullptr;
    SDL_Surface* picture = page.halved ? half.get() : file.Picture();
    // Before the upload, which lets the file's rows go.
    std::map<std::uint64_t, Fill> fills = picture ? Fills(page, *picture) : decltype(fills)();
    entry = Upload(picture, page.halved ? nullptr : &file);
    entry.fills = std::move(fills);
    if (place.page != sprite.page) entry.places = &onePixelPlaces;
    if (page.halved) entry.size *= 2;
    if (!entry.texture) ReportFailure(fmt::format("cannot load the page {} from {}", place.page, artFolder.string()));
  }
  entry.lastFrame = frame;
  return entry;
}

TextureCache::SpritePixels TextureCache::PixelsOf(const SpriteData& sprite) const {
  if (sprite.page.empty()) return {.picture = Premultiplied(sprite), .sprite = {{0, 0}, {sprite.width, sprite.height}}};
  const Place place = PlaceOf(sprite);
  const auto found = pages.find(place.page);
  if (found == pages.end()) return {};
  const Page& page = found->second;
  const PageFile file(artFolder, found->first);
  const SDL_Surface* source = file.Picture();
  if (!source) return {};
  // On the picture that the texture holds, which may be the file's at half size.
  const int shift = page.halved ? 1 : 0;
  const SDL_Rect whole{0, 0, (source->w + shift) >> shift, (source->h + shift) >> shift};
  const SDL_Rect onPicture = AreaOnPicture(page, place.pixels);
  const SDL_Rect area = Intersection({onPicture.x - 1, onPicture.y - 1, onPicture.w + 2, onPicture.h + 2}, whole);
  if (IsEmpty(area)) return {};
  SdlPtr<SDL_Surface> picture = page.halved ? file.HalfSize(area) : BlankPicture(area.w, area.h);
  if (!picture) return {};
  for (int y = 0; !page.halved && y < area.h; ++y) {
    std::memcpy(static_cast<Uint8*>(picture->pixels) + std::ptrdiff_t{y} * picture->pitch,
                static_cast<const Uint8*>(source->pixels) + std::ptrdiff_t{area.y + y} * source->pitch +
                    std::ptrdiff_t{area.x} * kPixelBytes,
                static_cast<std::size_t>(area.w) * kPixelBytes);
  }
  const double scale = page.halved ? 0.5 : 1;
  const Vec2 corner = Vec2{place.pixels.x, place.pixels.y} * scale - Vec2{area.x, area.y};
  return {.picture = std::move(picture), .sprite = {corner, corner + Vec2{place.pixels.w, place.pixels.h} * scale}};
}

TextureCache::Entry TextureCache::Upload(SDL_Surface* picture, const PageFile* file) {
  if (!picture) return {};
  Entry entry{.size = {picture->w, picture->h}};
  entry.texture = target.CreateTexture(picture->w, picture->h);
  // In bands, so that the rows of a file already in the texture need not stay in memory beside it.
  for (int top = 0; top < picture->h; top += kRowsPerWrite) {
    const int rows = std::min(kRowsPerWrite, picture->h - top);
    entry.texture->Write({0, top, picture->w, rows},
                         static_cast<const Uint8*>(picture->pixels) + std::ptrdiff_t{top} * picture->pitch,
                         picture->pitch);
    if (file) file->ReleaseRead();
  }
  entry.bytes = static_cast<size_t>(picture->w) * picture->h * kPixelBytes;
  return entry;
}

// A halved page keeps each sprite on the pixels that its own were averaged into.
SDL_Rect TextureCache::AreaOnPicture(const Page& page, const SDL_Rect& sprite) {
  const int shift = page.halved ? 1 : 0;
  const int right = (sprite.x + sprite.w + shift) >> shift;
  const int bottom = (sprite.y + sprite.h + shift) >> shift;
  return {sprite.x >> shift, sprite.y >> shift, right - (sprite.x >> shift), bottom - (sprite.y >> shift)};
}

std::map<std::uint64_t, TextureCache::Fill> TextureCache::Fills(const Page& page, const SDL_Surface& picture) {
  // Smaller sprites are seldom drawn large enough for their clear parts to be worth leaving out.
  constexpr int kLeastShapedSide = 64;
  std::map<std::uint64_t, Fill> fills;
  for (const SDL_Rect& sprite : page.sprites) {
    const SDL_Rect area = AreaOnPicture(page, sprite);
    const std::uint64_t key = PlaceKey(sprite.x, sprite.y);
    if (IsOpaqueArea(picture, area)) {
      fills[key].opaque = true;
    } else if (std::min(sprite.w, sprite.h) >= kLeastShapedSide) {
      const Footprint footprint = FootprintOfArea(picture, area);
      if (footprint.hole > 0 || footprint.reach < std::numbers::sqrt2) fills[key].footprint = footprint;
      if (const double inset = OpaqueInsetOfArea(picture, area); inset < Fill().opaqueInset) {
        fills[key].opaqueInset = inset;
        fills[key].opaqueReach = OpaqueReachOfArea(picture, area);
      }
    }
  }
  return fills;
}

void TextureCache::Keep(const SpriteData& sprite) {
  const auto keep = [&](auto& entries, const auto& key) {
    if (const auto found = entries.find(key); found != entries.end()) found->second.lastFrame = frame;
  };
  if (sprite.page.empty()) {
    keep(loadedPictures, sprite.pixelsId);
  } else {
    keep(loadedPages, PlaceOf(sprite).page);
  }
}

void TextureCache::DropUnkept() { DropIdle(0, 0); }

void TextureCache::EndFrame() {
  DropIdle(kIdleFramesOfPicture, Bytes() > kBudgetBytes ? kIdleFramesOverBudget : kIdleFramesWithinBudget);
}

void TextureCache::DropIdle(int framesAllowedPictures, int framesAllowedPages) {
  const auto dropIdle = [&](auto& entries, int framesAllowed) {
    std::erase_if(entries, [&](const auto& each) { return frame - each.second.lastFrame > framesAllowed; });
  };
  dropIdle(loadedPictures, framesAllowedPictures);
  dropIdle(loadedPages, framesAllowedPages);
}

size_t TextureCache::Bytes() const {
  size_t total = 0;
  for (const auto& [name, entry] : loadedPages) total += entry.bytes;
  for (const auto& [id, entry] : loadedPictures) total += entry.bytes;
  return total;
}

}  // namespace trellway
