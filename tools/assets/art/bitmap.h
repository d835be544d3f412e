// A picture in memory, with straight alpha, and what the packer does to one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace trellway {

class Bitmap {
 public:
  Bitmap(int width, int height);
  static Bitmap Load(const std::filesystem::path& path);
  // The width and the height as 32-bit integers, then premultiplied RGBA rows: ready to draw with no decoding.
  void SaveAsPage(const std::filesystem::path& path) const;

  // Copies `source` to x, y and repeats its edge for `margin` pixels all round.
  void Paste(const Bitmap& source, int x, int y, int margin);

 private:
  struct Pixel {
    uint8_t r, g, b, a;
  };

  int width;
  int height;
  std::vector<Pixel> pixels;
};

}  // namespace trellway
