// Fills a window's pixels through OpenGL, with shaders and textures of its own, so that software GL may take its
// fastest ways: upright quads over textures stored as the window's pixels are, and copies that are plain copies.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/video/partial_present.h"
#include "platform/video/render_target.h"
#include "platform/video/sdl_handles.h"
#include "platform/video/shading_threads.h"

namespace trellway {

class GpuTarget : public RenderTarget {
 public:
  // Throws std::runtime_error when the display has no OpenGL with shaders.
  explicit GpuTarget(SDL_Window* window);
  ~GpuTarget() override;
  GpuTarget(const GpuTarget&) = delete;
  GpuTarget& operator=(const GpuTarget&) = delete;

  SDL_Point Size() const override;
  std::unique_ptr<Texture> CreateTexture(int width, int height) override;
  bool KeepsPixels() const override { return keepsPixels; }
  void Clear(const SDL_Rect& area) override;
  void DrawQuads(const Texture* texture, std::span<const SDL_Vertex> vertices, const SDL_Rect& clip,
                 bool opaque) override;
  bool KeepsUnderLayer() const override { return hasUnderLayer; }
  bool DrawUnder(bool under) override;
  void CopyUnder(const SDL_Rect& area) override;
  void Present(std::span<const SDL_Rect> changed) override;

  // The texture bound, so that a texture's own writes and the target's drawing bind only on a change.
  struct Binding;

 private:
  // Where the window system can show a part of the back buffer, the back buffer is not swapped: it keeps every frame,
  // what changes is drawn over it, and only that is copied to the screen. A swap is how the back buffer learns of a
  // new window size, so frames are swapped while the size may still be changing; the one after is drawn whole.
  static constexpr int kSwapsAfterResizing = 25;

  enum class Shading { Tinted, Plain, Copied };
  // Sets what the next quads are drawn with, and where.
  void Prepare(Shading shading, unsigned texture, bool blended, const SDL_Rect& clip);
  void DrawTriangles(std::span<const SDL_Vertex> vertices);

  SDL_Window* window;
  SDL_GLContext context = nullptr;
  std::unique_ptr<Binding> binding;
  unsigned programs[3] = {};
  int toClip[3] = {};  // Each program's uniform.
  // What is set now, so that it is set only when it changes; a size of none sets everything again.
  SDL_Point aimedSize{};
  Shading shading = Shading::Tinted;
  bool blending = false;
  SDL_Rect scissor{};

  std::optional<PartialPresent> partial;  // Each once the context is made.
  bool hasUnderLayer = false;
  unsigned underLayer = 0;
  unsigned underFramebuffer = 0;
  bool drawingUnder = false;
  SDL_Point underSize{};
  bool keepsPixels = false;
  SDL_Point shownSize{};
  int sizeSettling = 0;
  std::vector<SDL_Vertex> corners;
  std::vector<SDL_Vertex> triangles;
  std::optional<ShadingThreads> shadingThreads;
  long shadedPixels = 0;  // In this frame, by the bounds of each quad within its clip.
};

}  // namespace trellway
