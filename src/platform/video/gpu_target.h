// Fills a window's pixels through SDL's accelerated renderer.
#pragma once

#include <vector>

#include "platform/video/render_target.h"
#include "platform/video/sdl_handles.h"

namespace trellway {

class GpuTarget : public RenderTarget {
 public:
  // Throws std::runtime_error when the display has no accelerated drawing.
  explicit GpuTarget(SDL_Window* window);

  SDL_Point Size() const override;
  std::unique_ptr<Texture> CreateTexture(int width, int height) override;
  void Clear() override;
  void DrawQuads(const Texture* texture, std::span<const SDL_Vertex> vertices, const SDL_Rect& clip,
                 bool opaque) override;

  void Present() { SDL_RenderPresent(renderer.get()); }

 private:
  SdlPtr<SDL_Renderer> renderer;
  std::vector<int> indices;
};

}  // namespace trellway
