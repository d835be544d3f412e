#include "platform/video/page_file.h"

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

std::span<std::byte> Map(const std::filesystem::path& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return {};
  const auto size = static_cast<std::size_t>(lseek(descriptor, 0, SEEK_END));
  void* memory = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, descriptor, 0);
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
  if (header.width <= 0 || std::int64_t{header.width} * header.height != std::ssize(pixels) / kPixelBytes) return;
  picture.reset(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), header.width, header.height, 0,
                                                   header.width * kPixelBytes, SDL_PIXELFORMAT_RGBA32));
}

PageFile::~PageFile() {
  picture.reset();
  if (!mapped.empty()) munmap(mapped.data(), mapped.size());
}

}  // namespace trellway
