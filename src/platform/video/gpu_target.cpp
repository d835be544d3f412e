#include "platform/video/gpu_target.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace trellway {
namespace {

constexpr int kQuadTriangles[] = {0, 1, 2, 0, 2, 3};

// Each copy to the screen waits for the display, which costs the game about what the display spends copying this many
// more pixels.
constexpr long kPixelsOfACopy = 1L << 16;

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

bool SharedShading::Shared(long shaded, long screen) {
  smallFrames = shaded * kSmallShare <= screen ? std::min(smallFrames + 1, kSmallFrames) : 0;
  return smallFrames == kSmallFrames;
}

void JoinForCopying(std::vector<SDL_Rect>& areas) {
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < areas.size() && !joined; ++i) {
      for (std::size_t j = i + 1; j < areas.size() && !joined; ++j) {
        SDL_Rect both;
        SDL_UnionRect(&areas[i], &areas[j], &both);
        if (PixelsOf(both) - PixelsOf(areas[i]) - PixelsOf(areas[j]) > kPixelsOfACopy) continue;
        areas[i] = both;
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
        joined = true;
      }
    }
  }
}

GpuTarget::GpuTarget(SDL_Window* window) : renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
  if (!renderer) throw std::runtime_error(fmt::format("cannot draw on this display: {}", SDL_GetError()));
  SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend());
  copy = FindSubBufferCopy(renderer.get());
  if (!copy.currentDrawable) copy = {};
  hasUnderLayer = SDL_RenderTargetSupported(renderer.get()) == SDL_TRUE;
  // Its threads start with the context.
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    if (name.starts_with("llvmpipe-")) shadingThreads.push_back(static_cast<pid_t>(std::stol(task.path().filename())));
  }
  if (sched_getaffinity(0, sizeof allCores, &allCores) != 0) shadingThreads.clear();
}

void GpuTarget::PlaceShading(const SDL_Point& size) {
  const long pixels = std::exchange(shadedPixels, 0);
  if (shadingThreads.empty()) return;
  const bool shared = sharing.Shared(pixels, long{size.x} * size.y);
  // Following the game's thread when the system moves it, which it does seldom.
  const int core = shared ? sched_getcpu() : -1;
  if (shared == shadingShared && core == sharedCore) return;
  cpu_set_t cores = allCores;
  if (shared) {
    if (core < 0) return;
    CPU_ZERO(&cores);
    CPU_SET(core, &cores);
  }
  for (const pid_t thread : shadingThreads) sched_setaffinity(thread, sizeof cores, &cores);
  shadingShared = shared;
  sharedCore = core;
}

void GpuTarget::DrawUnder(bool under) {
  if (!under) {
    SDL_SetRenderTarget(renderer.get(), nullptr);
    return;
  }
  const SDL_Point size = Size();
  if (!underLayer || size.x != underSize.x || size.y != underSize.y) {
    underLayer.reset(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    underSize = size;
    // Copied pixel for pixel, never blended.
    SDL_SetTextureBlendMode(underLayer.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(underLayer.get(), SDL_ScaleModeNearest);
  }
  if (!underLayer || SDL_SetRenderTarget(renderer.get(), underLayer.get()) != 0) {
    // The renderer then draws whole frames, as on a display without the layer.
    hasUnderLayer = false;
    underLayer.reset();
  }
}

void GpuTarget::CopyUnder(const SDL_Rect& area) {
  if (!underLayer) return;
  shadedPixels += PixelsOf(area);
  SDL_RenderSetClipRect(renderer.get(), &area);
  SDL_RenderCopy(renderer.get(), underLayer.get(), &area, &area);
}

GpuTarget::SubBufferCopy GpuTarget::FindSubBufferCopy(SDL_Renderer* renderer) {
  constexpr int kScreenAttribute = 0x800c;  // Of a context.
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl" ||
      !SDL_GL_GetCurrentContext()) {
    return {};
  }
  const auto find = [](const char* name) { return SDL_GL_GetProcAddress(name); };
  const auto currentDisplay = reinterpret_cast<void* (*)()>(find("glXGetCurrentDisplay"));
  const auto currentContext = reinterpret_cast<void* (*)()>(find("glXGetCurrentContext"));
  const auto queryContext = reinterpret_cast<int (*)(void*, void*, int, int*)>(find("glXQueryContext"));
  const auto extensions = reinterpret_cast<const char* (*)(void*, int)>(find("glXQueryExtensionsString"));
  if (!currentDisplay || !currentContext || !queryContext || !extensions) return {};
  void* display = currentDisplay();
  void* context = currentContext();
  int screen = 0;
  if (!display || !context || queryContext(display, context, kScreenAttribute, &screen) != 0) return {};
  const char* names = extensions(display, screen);
  const auto offers = [&](std::string_view extension) {
    return names && std::string_view(names).find(extension) != std::string_view::npos;
  };
  if (!offers("GLX_MESA_copy_sub_buffer")) return {};
  return {.currentDisplay = currentDisplay,
          .currentDrawable = reinterpret_cast<unsigned long (*)()>(find("glXGetCurrentDrawable")),
          .subBuffer = reinterpret_cast<decltype(SubBufferCopy::subBuffer)>(find("glXCopySubBufferMESA"))};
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

void GpuTarget::Clear(const SDL_Rect& area) {
  shadedPixels += PixelsOf(area);
  SDL_RenderSetClipRect(renderer.get(), &area);
  SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  // Software GL clears a whole target without shading its pixels, and a part of one only by drawing over it.
  const SDL_Point size = Size();
  if (area.x <= 0 && area.y <= 0 && area.x + area.w >= size.x && area.y + area.h >= size.y) {
    SDL_RenderClear(renderer.get());
  } else {
    SDL_RenderFillRect(renderer.get(), &area);
  }
}

void GpuTarget::Present(std::span<const SDL_Rect> changed) {
  const SDL_Point size = Size();
  PlaceShading(size);
  if (size.x != shownSize.x || size.y != shownSize.y) {
    shownSize = size;
    sizeSettling = kSwapsAfterResizing;
  }
  if (!copy.subBuffer || sizeSettling > 0) {
    SDL_RenderPresent(renderer.get());
    keepsPixels = false;
    sizeSettling = std::max(sizeSettling - 1, 0);
    return;
  }
  SDL_RenderFlush(renderer.get());
  void* display = copy.currentDisplay();
  const unsigned long drawable = copy.currentDrawable();
  shown.assign(changed.begin(), changed.end());
  JoinForCopying(shown);
  // From the bottom left.
  for (const SDL_Rect& area : shown)
    copy.subBuffer(display, drawable, area.x, size.y - area.y - area.h, area.w, area.h);
  keepsPixels = true;
}

void GpuTarget::DrawQuads(const Texture* texture, std::span<const SDL_Vertex> vertices, const SDL_Rect& clip,
                          bool opaque) {
  constexpr int kIndicesPerQuad = std::size(kQuadTriangles);
  const int quads = static_cast<int>(vertices.size() / 4);
  for (int quad = static_cast<int>(indices.size()) / kIndicesPerQuad; quad < quads; ++quad) {
    for (const int corner : kQuadTriangles) indices.push_back(quad * 4 + corner);
  }
  for (std::size_t first = 0; first + 4 <= vertices.size(); first += 4) {
    SDL_FPoint min = vertices[first].position;
    SDL_FPoint max = min;
    for (std::size_t corner = first + 1; corner < first + 4; ++corner) {
      min = {std::min(min.x, vertices[corner].position.x), std::min(min.y, vertices[corner].position.y)};
      max = {std::max(max.x, vertices[corner].position.x), std::max(max.y, vertices[corner].position.y)};
    }
    const SDL_Rect bounds{static_cast<int>(min.x), static_cast<int>(min.y), static_cast<int>(max.x - min.x) + 1,
                          static_cast<int>(max.y - min.y) + 1};
    SDL_Rect shaded;
    if (SDL_IntersectRect(&bounds, &clip, &shaded)) shadedPixels += PixelsOf(shaded);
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
