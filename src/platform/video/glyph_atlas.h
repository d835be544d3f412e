// Letters rasterised once each into shared textures.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/math.h"
#include "platform/video/fonts.h"
#include "platform/video/render_target.h"

namespace trellway {

class GlyphAtlas {
 public:
  struct Glyph {
    const Texture* texture = nullptr;  // Null for a blank.
    Rect box;                          // In ems from the pen, with y up.
    SDL_FRect uv{};
  };

  GlyphAtlas(RenderTarget& target, Fonts& fonts) : target(target), fonts(fonts) {}

  // The size at which to rasterise text of that many pixels to the em. There are few of them, and each has detail to
  // spare, so that letters stay crisp between pixels and while a tween swells them.
  static int RasterSize(double pixels);

  // Starts afresh when the atlas has grown too large. Glyphs are good until the next call.
  void BeginFrame();
  const Glyph& Find(char32_t letter, int size, int outline);

 private:
  Glyph Add(const Fonts::Bitmap& bitmap, int size);
  SDL_Rect Allocate(int width, int height);

  // A row of a page that takes glyphs of about its height.
  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
  };

  RenderTarget& target;
  Fonts& fonts;
  std::vector<std::unique_ptr<Texture>> pages;
  std::vector<Shelf> shelves;  // Of the last page.
  std::unordered_map<std::uint64_t, Glyph> glyphs;
  size_t pagesAllowed = 2;
  bool wasEmptied = false;
};

}  // namespace trellway
