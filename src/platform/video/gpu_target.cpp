#include "platform/video/gpu_target.h"

#include <stdexcept>

#include <fmt/format.h>

namespace trellway {
namespace {

constexpr int kQuadTriangles[] = {0, 1, 2, 0, 2, 3};

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

struct GpuTexture : Texture {
  void Write(const SDL_Rect& area, const void* rgba, int pitch) override {
    SDL_UpdateTexture(handle.get(), &area, rgba, pitch);
  }

  SdlPtr<SDL_Texture> handle;
};

}  // namespace

GpuTarget::GpuTarget(SDL_Window* window) : renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
  if (!renderer) throw std::runtime_error(fmt::format("cannot draw on this display: {}", SDL_GetError()));
  SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend());
}

SDL_Point GpuTarget::Size() const {
  SDL_Point size{};
  SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
  return size;
}

std::unique_ptr<Texture> GpuTarget::CreateTexture(int width, int height) {
  auto texture = std::make_unique<GpuTexture>();
  texture->handle.reset(
      SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
  SDL_SetTextureBlendMode(texture->handle.get(), PremultipliedBlend());
  SDL_SetTextureScaleMode(texture->handle.get(), SDL_ScaleModeLinear);
  return texture;
}

void GpuTarget::Clear() {
  SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer.get());
}

void GpuTarget::DrawQuads(const Texture* texture, std::span<const SDL_Vertex> vertices, const SDL_Rect& clip,
                          bool opaque) {
  constexpr int kIndicesPerQuad = std::size(kQuadTriangles);
  const int quads = static_cast<int>(vertices.size() / 4);
  for (int quad = static_cast<int>(indices.size()) / kIndicesPerQuad; quad < quads; ++quad) {
    for (const int corner : kQuadTriangles) indices.push_back(quad * 4 + corner);
  }
  SDL_RenderSetClipRect(renderer.get(), &clip);
  // Without blending, software GL skips reading the pixels below, and drops what a fully covered tile had queued.
  const SDL_BlendMode blend = opaque ? SDL_BLENDMODE_NONE : PremultipliedBlend();
  SDL_Texture* handle = texture ? static_cast<const GpuTexture*>(texture)->handle.get() : nullptr;
  if (handle) {
    SDL_SetTextureBlendMode(handle, blend);
  } else {
    SDL_SetRenderDrawBlendMode(renderer.get(), blend);
  }
  SDL_RenderGeometry(renderer.get(), handle, vertices.data(), quads * 4, indices.data(), quads * kIndicesPerQuad);
}

}  // namespace trellway
