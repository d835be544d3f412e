#include "platform/video/screenshot.h"

#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/video/memory_target.h"
#include "platform/video/renderer.h"

namespace trellway {

Screenshot Screenshot::Take(const DrawList& list, const std::filesystem::path& assetDir) {
  const glm::ivec2 size(list.screenSize);
  MemoryTarget target(size.x, size.y);
  Renderer(target, assetDir).Draw(list);
  return {size.x, size.y, target.Pixels()};
}

void Screenshot::SavePng(const std::filesystem::path& file) const {
  const SdlPtr<SDL_Surface> picture(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width,
                                                                       height, 0, width * 4, SDL_PIXELFORMAT_RGBA32));
  if (!picture || IMG_SavePNG(picture.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), IMG_GetError()));
  }
}

}  // namespace trellway
