// ShadingThreads: keeps software GL's shading threads on the game's core while frames shade little.
//
// Software GL shades each frame on a thread for every core. A frame that shades little then costs more in waking them
// all, each on a core whose caches hold nothing of the frame, than in its shading: while frames stay small, they share
// the core that the game runs on, and they spread again at the first frame that shades much.
#pragma once

#include <vector>

#include <sched.h>

namespace trellway {

// When the threads share one core, from what each frame shaded.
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

class ShadingThreads {
 public:
  // Finds the threads, which start with the GL context: none where GL shades on the calling thread, as a GPU's does.
  ShadingThreads();

  // After each frame, with the pixels that it shaded and the screen's.
  void AfterFrame(long shaded, long screen);

 private:
  // To one core or to all that the process may use.
  void Place(const cpu_set_t& cores);

  std::vector<pid_t> threads;
  cpu_set_t allCores{};
  SharedShading sharing;
  bool shared = false;
};

}  // namespace trellway
