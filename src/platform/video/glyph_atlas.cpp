/*
 * Keeps each glyph that has been asked for as a picture in a few large textures. Find looks in a
 * map first; on a miss it has Fonts rasterise the glyph, crops it to its ink or paints its edging,
 * and Add copies the result into a slot that Allocate cuts from the last page. BeginFrame must
 * come before the first Find of a frame, because it may drop all pages and with them every glyph
 * handed out so far. Callers should get their sizes from RasterSize, which keeps the number of
 * different pictures small.
 */
#include "platform/video/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/video/rectangles.h"

namespace trellway {
namespace {

constexpr int kPageSide = 1024;
constexpr int kShelfStep = 8;
// Letters come in many sizes, and a shelf for each height would leave most of each page unused.
constexpr double kMostShelfWaste = 1.5;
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

// A picture with no ink leaves both corners at their starting values, so the width comes out as
// zero or less: for one 10 wide, -1 - 10 + 1 = -10. Callers test for that.
SDL_Rect InkBounds(const SDL_Surface& picture) {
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

// Copies bytes and does not shift them, so red comes first in memory whatever the byte order of
// the machine.
std::uint32_t Pack(const std::array<float, 4>& premultiplied) {
  const std::array<std::uint8_t, kPixelBytes> bytes{ToByte(premultiplied[0]), ToByte(premultiplied[1]),
                                                    ToByte(premultiplied[2]), ToByte(premultiplied[3])};
  std::uint32_t pixel = 0;
  std::memcpy(&pixel, bytes.data(), kPixelBytes);
  return pixel;
}

// Serves only as part of a key, so the colour is not premultiplied. Colours that round to the same
// bytes share one picture.
std::uint32_t Bits(const Color& color) { return Pack({color.r, color.g, color.b, color.a}); }

}  // namespace

// The parts are mixed in turn, so their order counts. A collision costs only time, since the map
// compares whole keys.
std::size_t GlyphAtlas::EdgingHash::operator()(const EdgingKey& key) const {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const std::uint32_t part : key) hash = (hash ^ part) * 0x100000001b3;
  return hash;
}

// Adds spare detail, then rounds up to the next third of an octave. For 30 pixels, the smaller of
// 48 and 50 is 48, which rounds up to 51; for 100, the smaller of 160 and 120 is 120, which gives
// 128. The clamp to 8 and 256 leaves 16 possible sizes and keeps zero away from the logarithm.
int GlyphAtlas::RasterSize(double pixels) {
  const double wanted = std::clamp(std::min(pixels * kSpareDetail, pixels + kMaxSparePixels), kMinSize, kMaxSize);
  return static_cast<int>(std::lround(std::exp2(std::ceil(std::log2(wanted) * kSizesPerOctave) / kSizesPerOctave)));
}

void GlyphAtlas::BeginFrame() {
  // With a limit of 2, the third page makes the atlas full and the next call empties it. If the
  // frame after that fills three pages again, the limit becomes 3 and the pages stay.
  const bool isFull = pages.size() > pagesAllowed;
  // A single frame that needs more than the limit would otherwise be rasterised over and over.
  if (std::exchange(wasEmptied, isFull) && isFull) {
    pagesAllowed = pages.size();
    return;
  }
  if (!isFull) return;
  // The maps must go together with the pages, since their glyphs point to the textures.
  glyphs.clear();
  edgings.clear();
  pages.clear();
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(Fonts::GlyphId glyph, int size, int outline) {
  // The glyph takes the upper half, the size the bits from 16 up and the outline the lowest 16, so
  // the outline must lie between 0 and 65535. Blanks are stored as well and not rasterised again.
  const auto key = std::uint64_t{glyph} << 32 | static_cast<std::uint64_t>(size << 16 | outline);
  const auto [entry, isNew] = glyphs.try_emplace(key);
  if (isNew) entry->second = Add(fonts.Rasterise(glyph, size, outline), size);
  return entry->second;
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(Fonts::GlyphId glyph, int size, const Edging& edging) {
  // Each part passes through 16 unsigned bits, so a negative y cannot spill into x: (2, -3)
  // becomes 0x0002FFFD.
  const auto shadow = static_cast<std::uint32_t>(static_cast<std::uint16_t>(edging.shadow.x)) << 16 |
                      static_cast<std::uint16_t>(edging.shadow.y);
  const EdgingKey key{glyph, static_cast<std::uint32_t>(size << 16 | edging.outline), shadow, Bits(edging.shadowColor),
                      Bits(edging.outlineColor)};
  const auto [entry, isNew] = edgings.try_emplace(key);
  if (isNew) entry->second = Add(Paint(fonts.Rasterise(glyph, size, edging.outline), edging), size);
  return entry->second;
}

GlyphAtlas::Ink GlyphAtlas::Paint(const Fonts::Bitmap& bitmap, const Edging& edging) {
  if (!bitmap.picture) return {};
  const SDL_Rect ink = InkBounds(*bitmap.picture);
  if (ink.w <= 0) return {};
  // The outline's picture is the letter grown all round, which also makes the shadow.
  const auto alphaAt = [&](int x, int y) {
    // Takes a point counted from the pen with y down. The painted area can reach beyond the
    // picture, so points outside the ink must read as clear.
    x += bitmap.pen.x;
    y += bitmap.pen.y;
    const bool inside = x >= ink.x && y >= ink.y && x < ink.x + ink.w && y < ink.y + ink.h;
    return inside ? AlphaAt(*bitmap.picture, x, y) / 255.0f : 0.0f;
  };
  const SDL_Rect letter{ink.x - bitmap.pen.x, ink.y - bitmap.pen.y, ink.w, ink.h};
  // The edging has y up and pictures have y down: a shadow of (2, -3) shifts by (2, 3), to the
  // right and down.
  const SDL_Point shift{edging.shadow.x, -edging.shadow.y};
  const SDL_Rect shadow{letter.x + shift.x, letter.y + shift.y, letter.w, letter.h};
  Ink painted{.area = Union(letter, shadow)};
  painted.pixels.resize(static_cast<size_t>(painted.area.w) * painted.area.h);

  const Color& under = edging.shadowColor;
  const Color& over = edging.outlineColor;
  for (int y = 0; y < painted.area.h; ++y) {
    for (int x = 0; x < painted.area.w; ++x) {
      const SDL_Point at{painted.area.x + x, painted.area.y + y};
      const float outline = alphaAt(at.x, at.y) * over.a;
      // The shadow shows only as far as the outline leaves it uncovered. With outline 0.5 over a
      // full shadow of alpha 0.8, the shade is 0.4 and the pixel's alpha 0.9. The colours below
      // are weighted by these values, so the result is premultiplied.
      const float shade = alphaAt(at.x - shift.x, at.y - shift.y) * under.a * (1 - outline);
      painted.pixels[y * painted.area.w + x] =
          Pack({over.r * outline + under.r * shade, over.g * outline + under.g * shade,
                over.b * outline + under.b * shade, outline + shade});
    }
  }
  return painted;
}

GlyphAtlas::Glyph GlyphAtlas::Add(const Fonts::Bitmap& bitmap, int size) {
  if (!bitmap.picture) return {};
  const SDL_Rect ink = InkBounds(*bitmap.picture);
  if (ink.w <= 0) return {};
  Ink white{std::vector<std::uint32_t>(static_cast<size_t>(ink.w) * ink.h),
            {ink.x - bitmap.pen.x, ink.y - bitmap.pen.y, ink.w, ink.h}};
  for (int y = 0; y < ink.h; ++y) {
    for (int x = 0; x < ink.w; ++x) {
      // The same byte in all four channels is white, premultiplied by its alpha.
      std::memset(&white.pixels[y * ink.w + x], AlphaAt(*bitmap.picture, ink.x + x, ink.y + y), kPixelBytes);
    }
  }
  return Add(white, size);
}

GlyphAtlas::Glyph GlyphAtlas::Add(const Ink& ink, int size) {
  const SDL_Rect& area = ink.area;
  // An ink without area, as Paint returns for a blank, ends here, and so does one with a side over
  // 1020 pixels, which would not fit a page with its border. Both give a glyph without a texture.
  if (area.w <= 0 || area.h <= 0 || std::max(area.w, area.h) > kPageSide - 2 * kBorder) return {};

  const SDL_Rect slot = Allocate(area.w + 2 * kBorder, area.h + 2 * kBorder);
  // Starts out all zero, so the border is written as clear pixels along with the glyph.
  std::vector<std::uint32_t> pixels(static_cast<size_t>(slot.w) * slot.h);
  for (int y = 0; y < area.h; ++y) {
    std::memcpy(&pixels[(y + kBorder) * slot.w + kBorder], &ink.pixels[y * area.w], area.w * sizeof(std::uint32_t));
  }
  pages.back()->Write(slot, pixels.data(), slot.w * kPixelBytes);

  // Turns y up and takes in one clear pixel on each side. An area at (2, -10) of 6 by 12 gives a
  // box from (1, -3) to (9, 11), in pixels before the division by the size.
  const Vec2 bottomLeft{area.x - 1, -(area.y + area.h) - 1};
  const auto fraction = [](int texels) { return static_cast<float>(texels) / kPageSide; };
  // The texture coordinates take in the same single border pixel as the box; if only one of them
  // changed, the glyph would be stretched.
  return {.texture = pages.back().get(),
          .box = {bottomLeft / size, (bottomLeft + Vec2{area.w + 2, area.h + 2}) / size},
          .uv = {fraction(slot.x + 1), fraction(slot.y + 1), fraction(slot.w - 2), fraction(slot.h - 2)}};
}

SDL_Rect GlyphAtlas::Allocate(int width, int height) {
  // Rounds up to a multiple of the step, so that near heights share shelves: 21 becomes 24.
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  // After BeginFrame has dropped the pages, the shelves still describe one of them.
  if (pages.empty()) shelves.clear();
  // The lowest shelf with room that is not too high.
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves) {
    // A glyph that needs 24 may use shelves of 24 or 32, but not 40, which is over 1.5 times its
    // height.
    if (shelf.height < shelfHeight || shelf.height > shelfHeight * kMostShelfWaste || shelf.used + width > kPageSide)
      continue;
    if (!best || shelf.height < best->height) best = &shelf;
  }
  // The old end of the shelf is the glyph's left edge, and the shelf now ends after it.
  if (best) return {std::exchange(best->used, best->used + width), best->top, width, height};
  // Without shelves the top starts at the page's lower edge, so the test below opens a new page.
  int top = shelves.empty() ? kPageSide : shelves.back().top + shelves.back().height;
  if (top + shelfHeight > kPageSide) {
    pages.push_back(target.CreateTexture(kPageSide, kPageSide));
    // Shelves are kept for the newest page only, so room left on earlier pages is not filled any
    // more.
    shelves.clear();
    top = 0;
  }
  shelves.push_back({top, shelfHeight, width});
  return {0, top, width, height};
}

}  // namespace trellway
