// Fills pixels in memory as a graphics card would. SDL's own software renderer neither filters nor blends this way.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/video/render_target.h"

namespace trellway {

class MemoryTarget : public RenderTarget {
 public:
  MemoryTarget(int width, int height);

  SDL_Point Size() const override { return size; }
  std::unique_ptr<Texture> CreateTexture(int width, int height) override;
  bool KeepsPixels() const override { return true; }
  void Clear(const SDL_Rect& area) override;
  void DrawQuads(const Texture* texture, std::span<const SDL_Vertex> vertices, const SDL_Rect& clip,
                 bool opaque) override;
  bool KeepsUnderLayer() const override { return true; }
  bool DrawUnder(bool under) override {
    drawn = under ? &underLayer : &pixels;
    return under;
  }
  void CopyUnder(const SDL_Rect& area) override;

  // Opaque RGBA rows from the top.
  const std::vector<std::uint8_t>& Pixels() const { return pixels; }

 private:
  SDL_Point size;
  std::vector<std::uint8_t> pixels;
  std::vector<std::uint8_t> underLayer;
  std::vector<std::uint8_t>* drawn = &pixels;
};

}  // namespace trellway
