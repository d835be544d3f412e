// PageFile: one atlas page of the art build, mapped into memory. It needs no decoding, so loading it causes no hitch.
#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "platform/video/sdl_handles.h"

namespace trellway {

// The file holds the width and the height as 32-bit integers, then premultiplied RGBA rows from the top.
class PageFile {
 public:
  PageFile(const std::filesystem::path& artFolder, const std::string& page);
  PageFile(const PageFile&) = delete;
  PageFile& operator=(const PageFile&) = delete;
  ~PageFile();

  // Read-only, and null when the file is missing or damaged.
  SDL_Surface* Picture() const { return picture.get(); }
  // A copy at half the width and height, rounded up. The full-size rows are never all in memory at once.
  SdlPtr<SDL_Surface> HalfSize() const;
  // Of an area of that copy, which must lie within it.
  SdlPtr<SDL_Surface> HalfSize(const SDL_Rect& area) const;
  // Gives the pages of the file that were read back to the system, which reads them again if they are needed.
  void ReleaseRead() const;

 private:
  std::span<std::byte> mapped;
  SdlPtr<SDL_Surface> picture;
};

}  // namespace trellway
