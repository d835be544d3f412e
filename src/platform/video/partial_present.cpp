#include "platform/video/partial_present.h"

#include <string_view>

#include <SDL_video.h>
#include <epoxy/glx.h>

#include "engine/diagnostics/log.h"
#include "platform/video/rectangles.h"

namespace trellway {
namespace {

// Each copy to the screen waits for the display, which costs the game about what the display spends copying this many
// more pixels.
constexpr long kPixelsOfACopy = 1L << 16;

constexpr const char* kExtension = "GLX_MESA_copy_sub_buffer";

// The display of the current context, where it can copy part of its back buffer; null, with the reason logged, where
// it cannot.
Display* FindDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::string_view(driver) != "x11") {
    LogInfo("whole frames are shown: the window system is {}, not X11", driver ? driver : "unknown");
    return nullptr;
  }
  Display* display = glXGetCurrentDisplay();
  const GLXContext context = glXGetCurrentContext();
  if (!display || !context) {
    LogInfo("whole frames are shown: the window draws through no GLX context");
    return nullptr;
  }
  int screen = 0;
  if (glXQueryContext(display, context, GLX_SCREEN, &screen) != Success) {
    LogWarning("whole frames are shown: the GL context does not say its screen");
    return nullptr;
  }
  if (!epoxy_has_glx_extension(display, screen, kExtension)) {
    LogInfo("whole frames are shown: the display lacks {}", kExtension);
    return nullptr;
  }
  return display;
}

}  // namespace

void JoinForCopying(std::vector<SDL_Rect>& areas) {
  JoinCheapestFirst(
      areas, [](const SDL_Rect& a, const SDL_Rect& b) { return AddedByUnion(a, b); },
      [](SDL_Rect& into, const SDL_Rect& other) { into = Union(into, other); },
      [](long least, std::size_t /*count*/) { return least <= kPixelsOfACopy; });
}

PartialPresent::PartialPresent() : display(FindDisplay()) {}

void PartialPresent::Show(std::span<const SDL_Rect> areas, int height) {
  auto* const x = static_cast<Display*>(display);
  const GLXDrawable drawable = glXGetCurrentDrawable();
  shown.assign(areas.begin(), areas.end());
  JoinForCopying(shown);
  // From the bottom left.
  for (const SDL_Rect& area : shown)
    glXCopySubBufferMESA(x, drawable, area.x, height - area.y - area.h, area.w, area.h);
}

}  // namespace trellway
