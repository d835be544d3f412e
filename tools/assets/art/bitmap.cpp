/*
 * Loads a picture as straight RGBA pixels, copies pictures into a larger one and writes the result
 * as a raw page. Alpha is multiplied in only on saving, in a copy, so the bitmap itself can still
 * be pasted or saved again.
 */
#include "bitmap.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>

namespace trellway {
namespace {

constexpr int kOpaque = 255;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership, so the surface is freed even when a later step throws; null becomes an
// exception with SDL's message.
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

void Bitmap::SaveAsPage(const std::filesystem::path& path) const {
  std::vector<Pixel> premultiplied = pixels;
  for (Pixel& pixel : premultiplied) {
    // Adding 127 before dividing rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + kOpaque / 2) / kOpaque;
  }
  const std::array<int32_t, 2> size{width, height};
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(size.data()), sizeof(size));
  file.write(reinterpret_cast<const char*>(premultiplied.data()), std::ssize(premultiplied) * sizeof(Pixel));
  // A failed open or write leaves the stream in error, so this one check covers them all.
  if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

void Bitmap::Paste(const Bitmap& source, int x, int y, int margin) {
  for (int row = -margin; row < source.height + margin; ++row) {
    const Pixel* line = &source.pixels[std::clamp(row, 0, source.height - 1) * source.width];
    for (int column = -margin; column < source.width + margin; ++column) {
      // Clamping repeats the nearest edge pixel in the margin. The target is not checked: the
      // picture and its margin must fit inside this bitmap, and the source must not be empty.
      pixels[(y + row) * width + x + column] = line[std::clamp(column, 0, source.width - 1)];
    }
  }
}

}  // namespace trellway
