#include "platform/video/glyph_atlas.h"

#include <cstring>

namespace trellway {
namespace {

constexpr int kPageSide = 1024;
constexpr int kShelfStep = 8;
constexpr int kPixelBytes = 4;

// Clear pixels around each glyph: its quad takes in one, and filtering reaches into the other.
constexpr int kBorder = 2;

constexpr double kSpareDetail = 1.6;
constexpr double kMaxSparePixels = 20;
constexpr double kSizesPerOctave = 3;
constexpr double kMinSize = 8;
constexpr double kMaxSize = 256;

std::uint8_t AlphaAt(const SDL_Surface& picture, int x, int y) {
  return static_cast<const std::uint8_t*>(picture.pixels)[y * picture.pitch + x * kPixelBytes + 3];
}

SDL_Rect InkOf(const SDL_Surface& picture) {
  SDL_Point min{picture.w, picture.h};
  SDL_Point max{-1, -1};
  for (int y = 0; y < picture.h; ++y) {
    for (int x = 0; x < picture.w; ++x) {
      if (AlphaAt(picture, x, y) == 0) continue;
      min = {std::min(min.x, x), std::min(min.y, y)};
      max = {std::max(max.x, x), y};
    }
  }
  return {min.x, min.y, max.x - min.x + 1, max.y - min.y + 1};
}

}  // namespace

int GlyphAtlas::RasterSize(double pixels) {
  const double wanted = std::clamp(std::min(pixels * kSpareDetail, pixels + kMaxSparePixels), kMinSize, kMaxSize);
  return static_cast<int>(std::lround(std::exp2(std::ceil(std::log2(wanted) * kSizesPerOctave) / kSizesPerOctave)));
}

void GlyphAtlas::BeginFrame() {
  const bool isFull = pages.size() > pagesAllowed;
  // A single frame that needs more than the limit would otherwise be rasterised over and over.
  if (std::exchange(wasEmptied, isFull) && isFull) {
    pagesAllowed = pages.size();
    return;
  }
  if (!isFull) return;
  glyphs.clear();
  pages.clear();
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t letter, int size, int outline) {
  const auto key = std::uint64_t{letter} << 32 | static_cast<std::uint64_t>(size << 16 | outline);
  const auto [entry, isNew] = glyphs.try_emplace(key);
  if (isNew) entry->second = Add(fonts.Rasterise(letter, size, outline), size);
  return entry->second;
}

GlyphAtlas::Glyph GlyphAtlas::Add(const Fonts::Bitmap& bitmap, int size) {
  if (!bitmap.picture) return {};
  const SDL_Rect ink = InkOf(*bitmap.picture);
  if (ink.w <= 0 || std::max(ink.w, ink.h) > kPageSide - 2 * kBorder) return {};

  const SDL_Rect slot = Allocate(ink.w + 2 * kBorder, ink.h + 2 * kBorder);
  std::vector<std::uint32_t> pixels(static_cast<size_t>(slot.w) * slot.h);
  for (int y = 0; y < ink.h; ++y) {
    std::uint32_t* row = &pixels[(y + kBorder) * slot.w + kBorder];
    for (int x = 0; x < ink.w; ++x) std::memset(row + x, AlphaAt(*bitmap.picture, ink.x + x, ink.y + y), kPixelBytes);
  }
  pages.back()->Write(slot, pixels.data(), slot.w * kPixelBytes);

  const Vec2 bottomLeft{ink.x - 1 - bitmap.pen.x, bitmap.pen.y - (ink.y + ink.h + 1)};
  const auto fraction = [](int texels) { return static_cast<float>(texels) / kPageSide; };
  return {.texture = pages.back().get(),
          .box = {bottomLeft / size, (bottomLeft + Vec2{ink.w + 2, ink.h + 2}) / size},
          .uv = {fraction(slot.x + 1), fraction(slot.y + 1), fraction(slot.w - 2), fraction(slot.h - 2)}};
}

SDL_Rect GlyphAtlas::Allocate(int width, int height) {
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  if (pages.empty()) shelves.clear();
  for (Shelf& shelf : shelves) {
    if (shelf.height != shelfHeight || shelf.used + width > kPageSide) continue;
    return {std::exchange(shelf.used, shelf.used + width), shelf.top, width, height};
  }
  int top = shelves.empty() ? kPageSide : shelves.back().top + shelves.back().height;
  if (top + shelfHeight > kPageSide) {
    pages.push_back(target.CreateTexture(kPageSide, kPageSide));
    shelves.clear();
    top = 0;
  }
  shelves.push_back({top, shelfHeight, width});
  return {0, top, width, height};
}

}  // namespace trellway
