// Owning pointers for SDL's objects.
#pragma once

#include <memory>
#include <string_view>

#include <SDL.h>

namespace trellway {

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

inline SdlPtr<SDL_Surface> BlankPicture(int width, int height) {
  return SdlPtr<SDL_Surface>(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGBA32));
}

// The picture as packed RGBA bytes; null stays null.
inline SdlPtr<SDL_Surface> ToRgba(SdlPtr<SDL_Surface> picture) {
  if (!picture || picture->format->format == SDL_PIXELFORMAT_RGBA32) return picture;
  return SdlPtr<SDL_Surface>(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// The RGBA pixels of a PNG or JPEG file; null when they are anything else.
SdlPtr<SDL_Surface> ReadPicture(std::string_view bytes);

}  // namespace trellway
