/*
 * Maps a page file read-only and wraps its pixels in an SDL surface without copying them. The
 * surface points into the mapping, so the mapping must outlive it. HalfSize averages blocks of 2 x
 * 2 pixels into a new surface, letting go of the file's memory as it reads.
 */
#include "platform/video/page_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace trellway {
namespace {

struct Header {
  std::int32_t width = 0;
  std::int32_t height = 0;
};

constexpr int kPixelBytes = 4;
constexpr int kRowsPerRelease = 64;

// Returns an empty span on failure, an empty file included, as mmap refuses a length of 0. The
// mapping outlasts the closed descriptor.
std::span<std::byte> Map(const std::filesystem::path& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return {};
  const auto size = static_cast<std::size_t>(lseek(descriptor, 0, SEEK_END));
  void* memory = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
  close(descriptor);
  return memory == MAP_FAILED ? std::span<std::byte>() : std::span(static_cast<std::byte*>(memory), size);
}

}  // namespace

PageFile::PageFile(const std::filesystem::path& artFolder, const std::string& page)
    : mapped(Map(artFolder / (page + ".page"))) {
  Header header;
  if (mapped.size() < sizeof(header)) return;
  std::memcpy(&header, mapped.data(), sizeof(header));
  const std::span pixels = mapped.subspan(sizeof(header));
  // The product is taken in 64 bits so that a damaged header cannot overflow it. A page of 2 x 3
  // needs 24 bytes of pixels, or 6 after the division.
  if (header.width <= 0 || std::int64_t{header.width} * header.height != std::ssize(pixels) / kPixelBytes) return;
  picture.reset(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), header.width, header.height, 0,
                                                   header.width * kPixelBytes, SDL_PIXELFORMAT_RGBA32));
}

SdlPtr<SDL_Surface> PageFile::HalfSize() const {
  return picture ? HalfSize({0, 0, (picture->w + 1) / 2, (picture->h + 1) / 2}) : nullptr;
}

SdlPtr<SDL_Surface> PageFile::HalfSize(const SDL_Rect& area) const {
  SdlPtr<SDL_Surface> half = picture ? BlankPicture(area.w, area.h) : nullptr;
  for (int y = 0; half && y < half->h; ++y) {
    const int fromY = 2 * (area.y + y);
    const auto* upper = static_cast<const Uint8*>(picture->pixels) + std::ptrdiff_t{fromY} * picture->pitch;
    // In a picture of odd size the last row or column has no partner and is used twice: at width
    // 5, the third pixel out reads column 4 for both sides.
    const Uint8* lower = fromY + 1 < picture->h ? upper + picture->pitch : upper;
    Uint8* out = static_cast<Uint8*>(half->pixels) + std::ptrdiff_t{y} * half->pitch;
    for (int x = 0; x < half->w; ++x) {
      const int fromX = 2 * (area.x + x);
      const int left = fromX * kPixelBytes;
      const int right = std::min(fromX + 1, picture->w - 1) * kPixelBytes;
      for (int i = 0; i < kPixelBytes; ++i) {
        *out++ = static_cast<Uint8>((upper[left + i] + upper[right + i] + lower[left + i] + lower[right + i] + 2) / 4);
      }
    }
    // Each row out reads two rows of the picture, so about 128 are held between releases. The
    // addresses stay valid, and a later read loads the data again.
    if (y % kRowsPerRelease == 0) ReleaseRead();
  }
  return half;
}

void PageFile::ReleaseRead() const {
  if (!mapped.empty()) madvise(mapped.data(), mapped.size(), MADV_DONTNEED);
}

PageFile::~PageFile() {
  // The surface goes first, while the pixels it points to are still mapped.
  picture.reset();
  if (!mapped.empty()) munmap(mapped.data(), mapped.size());
}

}  // namespace trellway
