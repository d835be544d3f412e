// PartialPresent: shows only the changed parts of a window's back buffer, where the window system can.
#pragma once

#include <span>
#include <vector>

#include <SDL_rect.h>

namespace trellway {

// Joins changed areas two at a time while their union adds fewer pixels than a copy to the screen costs, as each copy
// waits for the display.
void JoinForCopying(std::vector<SDL_Rect>& areas);

class PartialPresent {
 public:
  // For the GL context current on this thread. Where the display cannot show part of a frame, says why in the log.
  PartialPresent();

  bool Available() const { return display != nullptr; }
  // Copies these areas of the back buffer, in pixels with y down, of a drawable this many pixels high, to the screen.
  void Show(std::span<const SDL_Rect> areas, int height);

 private:
  void* display = nullptr;
  std::vector<SDL_Rect> shown;
};

}  // namespace trellway
