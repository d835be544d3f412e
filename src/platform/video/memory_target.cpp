/*
 * Rasterises tinted and textured quads into RGBA bytes on the CPU. DrawQuads splits each quad into
 * two triangles, FillTriangle finds the left and right edge of each pixel row, and FillSpan shades
 * and blends the pixels between them. Clear and DrawQuads write to whichever buffer `drawn` points
 * at, the shown pixels or the under-layer, while CopyUnder goes from the layer to the shown
 * pixels. Areas are cut to the target before any address is worked out, so the inner loops do not
 * check bounds.
 */
#include "platform/video/memory_target.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/video/rectangles.h"

namespace trellway {
namespace {

constexpr int kPixelBytes = 4;
constexpr float kFull = 255;

// Four channels at once; a screenshot stays quick even in an unoptimised build.
using Rgba = float __attribute__((vector_size(16)));

// Channels keep their range of 0 to 255. Sample divides by kFull, so a vertex colour times a
// sample stays in that range.
[[gnu::always_inline]] inline Rgba Load(const std::uint8_t* pixel) {
  return Rgba{static_cast<float>(pixel[0]), static_cast<float>(pixel[1]), static_cast<float>(pixel[2]),
              static_cast<float>(pixel[3])};
}

[[gnu::always_inline]] inline int Clamp(int value, int max) { return value < 0 ? 0 : value > max ? max : value; }

struct MemoryTexture : Texture {
  MemoryTexture(int width, int height)
      : width(width), height(height), storage(static_cast<size_t>(width) * height * kPixelBytes) {}

  // Nothing is clipped here: `area` must lie within the texture. `pitch` is in bytes and may be
  // more than the area's own row.
  void Write(const SDL_Rect& area, const void* rgba, int pitch) override {
    for (ptrdiff_t row = 0; row < area.h; ++row) {
      std::memcpy(pixels + ((area.y + row) * width + area.x) * kPixelBytes,
                  static_cast<const std::uint8_t*>(rgba) + row * pitch, static_cast<size_t>(area.w) * kPixelBytes);
    }
  }

  // Bilinear, clamped at the edges, from 0 to 1.
  Rgba Sample(float u, float v) const {
    // The half puts pixel centres on whole numbers. In a texture 4 wide, u = 0.375 gives x = 2 and
    // reads pixel 1 alone, while u = 0.5 gives 2.5 and mixes pixels 1 and 2 equally.
    const float x = u * static_cast<float>(width) + 0.5f;
    const float y = v * static_cast<float>(height) + 0.5f;
    const int column = static_cast<int>(x);
    const int row = static_cast<int>(y);
    // At u = 0 the column is 0, so both neighbours clamp to pixel 0 and the edge colour repeats.
    const int left = Clamp(column - 1, width - 1) * kPixelBytes;
    const int right = Clamp(column, width - 1) * kPixelBytes;
    const std::uint8_t* above = pixels + static_cast<ptrdiff_t>(Clamp(row - 1, height - 1)) * width * kPixelBytes;
    const std::uint8_t* below = pixels + static_cast<ptrdiff_t>(Clamp(row, height - 1)) * width * kPixelBytes;
    const float across = x - static_cast<float>(column);
    const float down = y - static_cast<float>(row);
    const Rgba top = Load(above + left) * (1 - across) + Load(above + right) * across;
    const Rgba bottom = Load(below + left) * (1 - across) + Load(below + right) * across;
    return (top * (1 - down) + bottom * down) / kFull;
  }

  int width;
  int height;
  std::vector<std::uint8_t> storage;
  // Declared after `storage`, since members are initialised in that order and this takes its
  // address.
  std::uint8_t* pixels = storage.data();
};

// The first pixel whose centre lies at or beyond a coordinate, so that triangles which share an edge share no pixel.
int FirstPixel(float coordinate, int min, int max) {
  return static_cast<int>(
      std::fmin(std::fmax(std::ceil(coordinate - 0.5f), static_cast<float>(min)), static_cast<float>(max)));
}

// A place on a triangle's edge. `place` holds x, y, u and v.
struct Point {
  explicit Point(const SDL_Vertex& vertex)
      : place{vertex.position.x, vertex.position.y, vertex.tex_coord.x, vertex.tex_coord.y},
        color(Load(&vertex.color.r)) {}

  // The two points must differ in y. FillTriangle sees to that by visiting only rows whose centre
  // lies between the ends of the edge it picks.
  Point Towards(const Point& other, float y) const {
    const float t = (y - place[1]) / (other.place[1] - place[1]);
    Point between = *this;
    between.place += (other.place - place) * t;
    between.color += (other.color - color) * t;
    return between;
  }

  Rgba place;
  Rgba color;
};

void FillSpan(std::uint8_t* row, const Point& left, const Point& right, const MemoryTexture* texture,
              const SDL_Rect& clip) {
  const int end = FirstPixel(right.place[0], clip.x, clip.x + clip.w);
  for (int x = FirstPixel(left.place[0], clip.x, clip.x + clip.w); x < end; ++x) {
    // Measured at the pixel's centre. The loop runs only when a centre lies between the edges, so
    // the divisor is not 0.
    const float t = (static_cast<float>(x) + 0.5f - left.place[0]) / (right.place[0] - left.place[0]);
    Rgba source = left.color + (right.color - left.color) * t;
    if (texture) {
      const Rgba place = left.place + (right.place - left.place) * t;
      source *= texture->Sample(place[2], place[3]);
    }
    std::uint8_t* pixel = row + static_cast<ptrdiff_t>(x) * kPixelBytes;
    // The source is already multiplied by its alpha: 128 at alpha 128 over 255 gives 128 + 127 =
    // 255. The added 0.5 makes the cut to int round to nearest.
    const Rgba blended = source + Load(pixel) * (1 - source[3] / kFull) + 0.5f;
    // Additive light can pass 255, as 100 at alpha 0 over 200 does, hence the clamp. Alpha is not
    // written, so the target stays opaque.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = Clamp(static_cast<int>(blended[channel]), UINT8_MAX);
  }
}

void FillTriangle(std::uint8_t* pixels, int width, std::array<Point, 3> corners, const MemoryTexture* texture,
                  const SDL_Rect& clip) {
  // Sorted by height, so the order in which the corners run round the triangle does not matter.
  std::ranges::sort(corners, [](const Point& a, const Point& b) { return a.place[1] < b.place[1]; });
  const auto& [top, middle, bottom] = corners;
  const int end = FirstPixel(bottom.place[1], clip.y, clip.y + clip.h);
  for (int row = FirstPixel(top.place[1], clip.y, clip.y + clip.h); row < end; ++row) {
    const float y = static_cast<float>(row) + 0.5f;
    Point left = top.Towards(bottom, y);
    // The long edge runs from top to bottom, and the other side bends at the middle corner. That
    // corner may lie on either side, so the two ends are swapped if needed.
    Point right = y < middle.place[1] ? top.Towards(middle, y) : middle.Towards(bottom, y);
    if (left.place[0] > right.place[0]) std::swap(left, right);
    FillSpan(pixels + static_cast<ptrdiff_t>(row) * width * kPixelBytes, left, right, texture, clip);
  }
}

}  // namespace

MemoryTarget::MemoryTarget(int width, int height)
    : size{width, height}, pixels(static_cast<size_t>(width) * height * kPixelBytes) {
  // Opaque black, as a cleared screen.
  for (std::size_t alpha = 3; alpha < pixels.size(); alpha += kPixelBytes) pixels[alpha] = UINT8_MAX;
  // Copied after the alpha is filled in, so that the layer starts opaque black too.
  underLayer = pixels;
}

std::unique_ptr<Texture> MemoryTarget::CreateTexture(int width, int height) {
  return std::make_unique<MemoryTexture>(width, height);
}

void MemoryTarget::Clear(const SDL_Rect& area) {
  constexpr std::uint8_t kOpaqueBlack[kPixelBytes] = {0, 0, 0, UINT8_MAX};
  const SDL_Rect whole{0, 0, size.x, size.y};
  const SDL_Rect cleared = Intersection(area, whole);
  if (IsEmpty(cleared)) return;
  for (int y = cleared.y; y < cleared.y + cleared.h; ++y) {
    std::uint8_t* pixel = drawn->data() + (static_cast<ptrdiff_t>(y) * size.x + cleared.x) * kPixelBytes;
    for (const std::uint8_t* end = pixel + static_cast<ptrdiff_t>(cleared.w) * kPixelBytes; pixel < end;
         pixel += kPixelBytes) {
      std::memcpy(pixel, kOpaqueBlack, kPixelBytes);
    }
  }
}

// Blending an opaque source gives the source itself, so opaque quads need no way of their own.
void MemoryTarget::DrawQuads(const Texture* texture, std::span<const SDL_Vertex> vertices, const SDL_Rect& clip,
                             bool /*opaque*/) {
  const SDL_Rect whole{0, 0, size.x, size.y};
  const SDL_Rect area = Intersection(clip, whole);
  if (IsEmpty(area)) return;
  // The texture must come from this class's CreateTexture, as the cast does not check. With null,
  // the vertex colours are used alone.
  const auto* source = static_cast<const MemoryTexture*>(texture);
  for (size_t first = 0; first + 4 <= vertices.size(); first += 4) {
    const auto corner = [&](size_t index) { return Point(vertices[first + index]); };
    FillTriangle(drawn->data(), size.x, {corner(0), corner(1), corner(2)}, source, area);
    FillTriangle(drawn->data(), size.x, {corner(0), corner(2), corner(3)}, source, area);
  }
}

void MemoryTarget::CopyUnder(const SDL_Rect& area) {
  const SDL_Rect whole{0, 0, size.x, size.y};
  const SDL_Rect copied = Intersection(area, whole);
  if (IsEmpty(copied)) return;
  for (int y = copied.y; y < copied.y + copied.h; ++y) {
    // Both buffers have the same size, so one offset serves both: in a target 100 wide, x = 5 and
    // y = 2 give (200 + 5) * 4 = 820.
    const ptrdiff_t at = (static_cast<ptrdiff_t>(y) * size.x + copied.x) * kPixelBytes;
    std::memcpy(pixels.data() + at, underLayer.data() + at, static_cast<size_t>(copied.w) * kPixelBytes);
  }
}

}  // namespace trellway
