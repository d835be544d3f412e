// Fills a window's pixels through SDL's accelerated renderer.
#pragma once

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
  // Throws std::runtime_error when the display has no accelerated drawing.
  explicit GpuTarget(SDL_Window* window);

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
  static SubBufferCopy FindSubBufferCopy(SDL_Renderer* renderer);
  // Keeps software GL's threads, if there are any, to the game's core or lets them use all, as the frame of this size
  // needs.
  void PlaceShading(const SDL_Point& size);

  SdlPtr<SDL_Renderer> renderer;
  SubBufferCopy copy;
  bool hasUnderLayer = false;
  SdlPtr<SDL_Texture> underLayer;
  SDL_Point underSize{};
  bool keepsPixels = false;
  SDL_Point shownSize{};
  std::vector<SDL_Rect> shown;
  int sizeSettling = 0;
  std::vector<int> indices;
  SharedShading sharing;
  long shadedPixels = 0;  // In this frame, by the bounds of each quad within its clip.
  bool shadingShared = false;
  int sharedCore = -1;
  std::vector<pid_t> shadingThreads;
  cpu_set_t allCores{};
};

}  // namespace trellway
