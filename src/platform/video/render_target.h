// RenderTarget: the little that the renderer needs from whatever fills the pixels.
#pragma once

#include <algorithm>
#include <memory>
#include <span>

#include <SDL_render.h>

#include "platform/video/rectangles.h"

namespace trellway {

// What quads, four vertices to each, may cost to shade: the pixels of each one's bounds within the clip.
inline long ShadedPixelsOf(std::span<const SDL_Vertex> vertices, const SDL_Rect& clip) {
  long pixels = 0;
  for (std::size_t first = 0; first + 4 <= vertices.size(); first += 4) {
    SDL_FPoint min = vertices[first].position;
    SDL_FPoint max = min;
    for (std::size_t corner = first + 1; corner < first + 4; ++corner) {
      min = {std::min(min.x, vertices[corner].position.x), std::min(min.y, vertices[corner].position.y)};
      max = {std::max(max.x, vertices[corner].position.x), std::max(max.y, vertices[corner].position.y)};
    }
    const SDL_Rect bounds{static_cast<int>(min.x), static_cast<int>(min.y), static_cast<int>(max.x - min.x) + 1,
                          static_cast<int>(max.y - min.y) + 1};
    pixels += PixelsOf(Intersection(bounds, clip));
  }
  return pixels;
}

// All colours, in textures and in vertices, are RGBA with premultiplied alpha. That keeps filtered edges clean, and a
// vertex with no alpha adds light, so additive sprites need no batch of their own.
class Texture {
 public:
  virtual ~Texture() = default;
  virtual void Write(const SDL_Rect& area, const void* rgba, int pitch) = 0;
};

class RenderTarget {
 public:
  virtual ~RenderTarget() = default;

  // In pixels, with y down.
  virtual SDL_Point Size() const = 0;
  virtual std::unique_ptr<Texture> CreateTexture(int width, int height) = 0;
  // Whether what was drawn stays until it is drawn over, so that a frame need only redraw what changed.
  virtual bool KeepsPixels() const = 0;
  // To opaque black.
  virtual void Clear(const SDL_Rect& area) = 0;

  // Four vertices to a quad, in order around it. Without a texture the quads are plain colour. Opaque quads have an
  // alpha of one wherever they sample, so they may simply replace what is below: blending would give the same.
  virtual void DrawQuads(const Texture* texture, std::span<const SDL_Vertex> vertices, const SDL_Rect& clip,
                         bool opaque) = 0;
  // A second picture of the target's size, kept until it is drawn over, in which the renderer keeps what lies below the
  // parts of the screen that keep changing; false where there is none.
  virtual bool KeepsUnderLayer() const { return false; }
  // Drawing goes there after `DrawUnder(true)`, which says whether it does: it may find that the layer cannot be made,
  // and from then on there is none. `DrawUnder(false)` sends it back to the frame.
  virtual bool DrawUnder(bool /*under*/) { return false; }
  // Copies an area of that picture onto the same pixels of the frame.
  virtual void CopyUnder(const SDL_Rect& /*area*/) {}

  // Shows the frame, of which only these areas changed since the last one shown.
  virtual void Present(std::span<const SDL_Rect> /*changed*/) {}
};

}  // namespace trellway
