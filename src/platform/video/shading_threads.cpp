#include "platform/video/shading_threads.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/diagnostics/log.h"

namespace trellway {
namespace {

// How software GL names its shading threads, each followed by its number.
constexpr std::string_view kThreadName = "llvmpipe-";

}  // namespace

bool SharedShading::Shared(long shaded, long screen) {
  smallFrames = shaded * kSmallShare <= screen ? std::min(smallFrames + 1, kSmallFrames) : 0;
  return smallFrames == kSmallFrames;
}

ShadingThreads::ShadingThreads() {
  if (sched_getaffinity(0, sizeof allCores, &allCores) != 0) {
    LogWarning("software GL's threads are left where they are: the game's cores are unknown: {}", std::strerror(errno));
    return;
  }
  std::error_code error;
  std::filesystem::directory_iterator tasks("/proc/self/task", error);
  if (error) {
    LogWarning("software GL's threads are left where they are: cannot list the game's threads: {}", error.message());
    return;
  }
  for (const auto& task : tasks) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    if (!name.starts_with(kThreadName)) continue;
    try {
      threads.push_back(static_cast<pid_t>(std::stol(task.path().filename())));
    } catch (const std::exception&) {
      LogWarning("software GL's thread {} has no number", task.path().filename().string());
    }
  }
}

void ShadingThreads::AfterFrame(long shaded, long screen) {
  if (threads.empty()) return;
  const bool share = sharing.Shared(shaded, screen);
  if (share == shared) return;
  if (!share) {
    Place(allCores);
    shared = false;
    return;
  }
  // The core that the game's thread is on as they begin to share it. They keep to it: the system moves the game's
  // thread between two cores from frame to frame while they wait for it, and following it moved them all each frame.
  const int core = sched_getcpu();
  if (core < 0) return;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(core, &one);
  Place(one);
  shared = true;
}

void ShadingThreads::Place(const cpu_set_t& cores) {
  // A thread that cannot be placed, as one that ended, is left alone from then on.
  std::erase_if(threads, [&](pid_t thread) {
    if (sched_setaffinity(thread, sizeof cores, &cores) == 0) return false;
    LogWarning("software GL's thread {} cannot be placed, and is left where it is: {}", thread, std::strerror(errno));
    return true;
  });
}

}  // namespace trellway
