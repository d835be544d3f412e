#include "platform/video/window.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include <SDL_image.h>
#include <fmt/format.h>
#include <malloc.h>

#include "engine/diagnostics/log.h"
#include "engine/input.h"
#include "platform/video/gpu_target.h"
#include "platform/video/renderer.h"

namespace trellway {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr double kDesktopShare = 0.92;  // Leaves room for a title bar.
constexpr double kSmallestScale = 0.25;
constexpr double kLongestFrameSeconds = 0.1;
constexpr int kLargeAllocationBytes = 256 << 10;
constexpr int kKeptFreeBytes = 64 << 20;

constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_KP_ENTER, Key::Return},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_1, Key::Digit1},
    {SDL_SCANCODE_2, Key::Digit2},
    {SDL_SCANCODE_3, Key::Digit3},
    {SDL_SCANCODE_4, Key::Digit4},
    {SDL_SCANCODE_5, Key::Digit5},
    {SDL_SCANCODE_6, Key::Digit6},
    {SDL_SCANCODE_F12, Key::F12},
    {SDL_SCANCODE_Y, Key::Y},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_V, Key::V},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
};

struct VideoSystem {
  VideoSystem() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The close button only asks, so that the game can answer it; a signal still ends the run.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // Left to itself, SDL would fall back on a driver that shows nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw std::runtime_error("no display to open a window on; start it from a desktop, or use trellway-drive");
    }
  }
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// What the desktop shows for the window in its task bar and switcher, beside the menu entry's own icon.
void SetIcon(SDL_Window* window, const std::filesystem::path& assetDir) {
  const std::filesystem::path file = assetDir / "art/icon.png";
  const SdlPtr<SDL_Surface> icon(IMG_Load(file.c_str()));
  if (!icon) return LogWarning("the window has no icon: {}", IMG_GetError());
  SDL_SetWindowIcon(window, icon.get());
}

SdlPtr<SDL_Window> OpenWindow(const std::string& title, const Vec2& screenSize, const std::filesystem::path& assetDir) {
  double scale = 1;
  if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
    scale = std::min({scale, desktop.w / screenSize.x, desktop.h * kDesktopShare / screenSize.y});
  }
  const glm::ivec2 size(glm::round(screenSize * scale));
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SdlPtr<SDL_Window> window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                             size.y,
                                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
  const glm::ivec2 smallest(screenSize * kSmallestScale);
  SDL_SetWindowMinimumSize(window.get(), smallest.x, smallest.y);
  SetIcon(window.get(), assetDir);
  return window;
}

void PostKey(const SDL_KeyboardEvent& event) {
  const auto* entry = std::ranges::find(kKeys, event.keysym.scancode, &std::pair<SDL_Scancode, Key>::first);
  if (entry == std::end(kKeys) || (event.repeat && entry->second != Key::Backspace)) return;
  Input::Post(
      {.kind = event.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, .key = entry->second});
}

}  // namespace

struct Window::Parts {
  Parts(const std::string& title, const Vec2& screenSize, const std::filesystem::path& assetDir)
      : window(OpenWindow(title, screenSize, assetDir)),
        target(window.get()),
        renderer(target, assetDir),
        screenSize(screenSize) {}

  Vec2 ToScreen(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return Letterbox(screenSize, size).Unapply({x + 0.5, y + 0.5});
  }

  void PostButton(const SDL_MouseButtonEvent& event) const {
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
    Input::Post({.kind = event.state == SDL_PRESSED ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp,
                 .position = ToScreen(event.x, event.y),
                 .button = event.button == SDL_BUTTON_LEFT ? PointerButton::Left : PointerButton::Right});
  }

  void HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_CLOSE:
        closing = true;
        break;
      // What the window showed may be gone, or the back buffer may have changed with its size.
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_RESTORED:
        renderer.DrawWholeNext();
        break;
      default:
        break;
    }
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        terminated = true;
        break;
      case SDL_WINDOWEVENT:
        HandleWindow(event.window);
        break;
      case SDL_MOUSEMOTION:
        Input::Post({.kind = InputEvent::Kind::PointerMove, .position = ToScreen(event.motion.x, event.motion.y)});
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        PostButton(event.button);
        break;
      case SDL_MOUSEWHEEL:
        Input::Post({.kind = InputEvent::Kind::Wheel, .wheel = event.wheel.preciseY});
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        PostKey(event.key);
        break;
      case SDL_TEXTINPUT:
        Input::Post({.kind = InputEvent::Kind::Text, .text = event.text.text});
        break;
      default:
        break;
    }
  }

  VideoSystem video;
  SdlPtr<SDL_Window> window;
  GpuTarget target;
  Renderer renderer;
  Vec2 screenSize;
  bool closing = false;
  bool terminated = false;
  SteadyClock::time_point lastFrame = SteadyClock::now();
};

Window::Window(const std::string& title, const Vec2& screenSize, const std::filesystem::path& assetDir)
    : parts(std::make_unique<Parts>(title, screenSize, assetDir)) {
  // Otherwise the allocator learns to keep the memory of decoded pages to itself.
  mallopt(M_MMAP_THRESHOLD, kLargeAllocationBytes);
  // Software GL allocates and frees its buffers for each frame's drawing. By default the freed top of the heap goes
  // back to the system each time and comes back a page at a time in the next frame, which doubled the main thread's
  // time in a frame of the daily spin. What is left of it when a scene is left still goes back then.
  mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
}

Window::~Window() = default;

Window::Status Window::PumpEvents() {
  parts->closing = false;
  for (SDL_Event event; SDL_PollEvent(&event);) parts->Handle(event);
  return {.closing = parts->closing,
          .terminated = parts->terminated,
          .minimised = (SDL_GetWindowFlags(parts->window.get()) & SDL_WINDOW_MINIMIZED) != 0};
}

void Window::Present(const DrawList& list) {
  parts->screenSize = list.screenSize;
  parts->renderer.Draw(list);
}

double Window::WaitForNextFrame(int framesPerSecond) {
  const std::chrono::duration<double> period(1.0 / std::max(framesPerSecond, 1));
  const auto due = parts->lastFrame + std::chrono::duration_cast<SteadyClock::duration>(period);
  const auto now = SteadyClock::now();
  const std::chrono::duration<double> elapsed = now - std::exchange(parts->lastFrame, std::max(now, due));
  std::this_thread::sleep_until(due);
  return std::min(std::max(elapsed, period).count(), kLongestFrameSeconds);
}

}  // namespace trellway
