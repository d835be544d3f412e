// Fills a window's pixels through OpenGL, with shaders and textures of its own, so that software GL may take its
// fastest ways: upright quads over textures stored as the window's pixels are, and copies that are plain copies.
#pragma once

#include <memory>
#include <vector>

#include <sched.h>

#include "platform/video/render_target.h"
#include "platform/video/sdl_handles.h"

namespace trellway {

// Joins changed areas two at a time while their union adds fewer pixels than a copy to the screen costs, as each copy
// waits for the display.
void JoinForCopying(std::vector<SDL_Rect>& areas);

// Software GL shades each frame on a thread for every core. A frame that shades little then costs more in waking them
// all, each on a core whose caches hold nothing of the frame, than in its shading: while frames stay small, they share
// the core that the game runs on, and they spread again at the first frame that shades much.
class SharedShading {
 public:
  // At most this share of the screen's pixels shaded, for this many frames running, before the threads share one core.
  static constexpr long kSmallShare = 2;
  static constexpr int kSmallFrames = 5;

  // Whether, after a frame that shaded this many pixels, counting each quad's, the threads share one core.
  bool Shared(long shaded, long screen);

 private:
  int smallFrames = 0;
};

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
  void DrawUnder(bool under) override;
  void CopyUnder(const SDL_Rect& area) override;
  void Present(std::span<const SDL_Rect> changed) override;

  // The functions of the context, found by name.
  struct Gl;

 private:
  // Where the window system can show a part of the back buffer, the back buffer is not swapped: it keeps every frame,
  // what changes is drawn over it, and only that is copied to the screen. A swap is how the back buffer learns of a
  // new window size, so frames are swapped while the size may still be changing; the one after is drawn whole.
  struct SubBufferCopy {
    void* (*currentDisplay)() = nullptr;
    unsigned long (*currentDrawable)() = nullptr;
    void (*subBuffer)(void* display, unsigned long drawable, int x, int y, int width, int height) = nullptr;
  };
  static constexpr int kSwapsAfterResizing = 25;
  static SubBufferCopy FindSubBufferCopy();
  // Keeps software GL's threads, if there are any, to the game's core or lets them use all, as the frame of this size
  // needs.
  void PlaceShading(const SDL_Point& size);

  enum class Shading { Tinted, Plain, Copied };
  // Sets what the next quads are drawn with, and where.
  void Prepare(Shading shading, unsigned texture, bool blended, const SDL_Rect& clip);
  void DrawTriangles(std::span<const SDL_Vertex> vertices);

  SDL_Window* window;
  SDL_GLContext context = nullptr;
  std::unique_ptr<Gl> gl;
  unsigned programs[3] = {};
  int toClip[3] = {};  // Each program's uniform.
  // What is set now, so that it is set only when it changes; a size of none sets everything again.
  SDL_Point aimedSize{};
  Shading shading = Shading::Tinted;
  bool blending = false;
  SDL_Rect scissor{};

  SubBufferCopy copy;
  bool hasUnderLayer = false;
  unsigned underLayer = 0;
  unsigned underFramebuffer = 0;
  bool drawingUnder = false;
  SDL_Point underSize{};
  bool keepsPixels = false;
  SDL_Point shownSize{};
  std::vector<SDL_Rect> shown;
  int sizeSettling = 0;
  std::vector<SDL_Vertex> corners;
  std::vector<SDL_Vertex> triangles;
  SharedShading sharing;
  long shadedPixels = 0;  // In this frame, by the bounds of each quad within its clip.
  bool shadingShared = false;
  std::vector<pid_t> shadingThreads;
  cpu_set_t allCores{};
};

}  // namespace trellway
