#include "bitmap.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>

namespace trellway {
namespace {

constexpr int kBleedPixels = 3;
constexpr int kBitsPerPixel = 32;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
  if (!surface) throw std::runtime_error(SDL_GetError());
  return {surface, SDL_FreeSurface};
}

}  // namespace

Bitmap::Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

Bitmap Bitmap::Load(const std::filesystem::path& path) {
  const Surface file = Own(IMG_Load(path.c_str()));
  Bitmap bitmap(file->w, file->h);
  if (SDL_ConvertPixels(file->w, file->h, file->format->format, file->pixels, file->pitch, SDL_PIXELFORMAT_RGBA32,
                        bitmap.pixels.data(), file->w * sizeof(Pixel)) != 0) {
    throw std::runtime_error(SDL_GetError());
  }
  return bitmap;
}

void Bitmap::Save(const std::filesystem::path& path) {
  const Surface view = Own(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, kBitsPerPixel,
                                                              width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
  if (IMG_SavePNG(view.get(), path.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

void Bitmap::BleedColour() {
  std::vector<uint8_t> coloured(pixels.size());
  std::ranges::transform(pixels, coloured.begin(), [](Pixel pixel) { return pixel.a > 0; });
  for (int pass = 0; pass < kBleedPixels; ++pass) {
    const std::vector<uint8_t> sources = coloured;
    for (int at = 0; at < width * height; ++at) {
      if (!sources[at]) continue;
      const int x = at % width;
      const int y = at / width;
      for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column) {
          const int neighbour = row * width + column;
          if (coloured[neighbour]) continue;
          coloured[neighbour] = true;
          pixels[neighbour] = {pixels[at].r, pixels[at].g, pixels[at].b, 0};
        }
      }
    }
  }
}

void Bitmap::Paste(const Bitmap& source, int x, int y, int margin) {
  for (int row = -margin; row < source.height + margin; ++row) {
    const Pixel* line = &source.pixels[std::clamp(row, 0, source.height - 1) * source.width];
    for (int column = -margin; column < source.width + margin; ++column) {
      pixels[(y + row) * width + x + column] = line[std::clamp(column, 0, source.width - 1)];
    }
  }
}

}  // namespace trellway
