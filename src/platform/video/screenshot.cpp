/*
 * Draws a list into memory and saves the pixels as a PNG. SDL_image encodes into a string through
 * a small write-only stream, and only a complete encoding goes on to ReplaceFile, so a failed one
 * never touches the file on disk. Failures to encode or to write are both thrown with the file's
 * name.
 */
#include "platform/video/screenshot.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/files.h"
#include "platform/video/memory_target.h"
#include "platform/video/renderer.h"

namespace trellway {
namespace {

// Where SDL writes the picture, so that the file is then replaced whole, as every file of the game is.
SDL_RWops* OpenSink(std::string& bytes) {
  SDL_RWops* sink = SDL_AllocRW();
  if (!sink) return nullptr;
  // The stream only borrows the string, which must outlive it.
  sink->hidden.unknown.data1 = &bytes;
  sink->size = [](SDL_RWops* self) {
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  sink->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
    // Only asking where it stands, which is always at the end.
    if (offset != 0 || whence == RW_SEEK_SET) return SDL_SetError("the picture is written in one go");
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  // SDL counts items here, not bytes: returning fewer than count would report a failed write.
  sink->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  sink->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  return sink;
}

}  // namespace

Screenshot Screenshot::Take(const DrawList& list, const std::filesystem::path& assetDir) {
  // Any fraction of a unit is dropped.
  const glm::ivec2 size(list.screenSize);
  MemoryTarget target(size.x, size.y);
  Renderer(target, assetDir).Draw(list);
  return {size.x, size.y, target.Pixels()};
}

void Screenshot::SavePng(const std::filesystem::path& file) const {
  // The surface borrows rgba without copying it, so rgba must stay in place while the picture
  // lives. The const_cast serves SDL's signature; encoding only reads the pixels.
  const SdlPtr<SDL_Surface> picture(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width,
                                                                       height, 0, width * 4, SDL_PIXELFORMAT_RGBA32));
  std::string bytes;
  SDL_RWops* sink = picture ? OpenSink(bytes) : nullptr;
  // With freedst set, SDL_image closes the stream, so it is not closed here. A surface or stream
  // that could not be made ends in the same error, since IMG_GetError reads SDL's own.
  if (!sink || IMG_SavePNG_RW(picture.get(), sink, /*freedst=*/1) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), IMG_GetError()));
  }
  if (!ReplaceFile(file, bytes, Durability::Cached)) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), std::strerror(errno)));
  }
}

}  // namespace trellway
