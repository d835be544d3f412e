// Glyphs rasterised once each into shared textures.
#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "engine/color.h"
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

  // What a text with both draws under each of its glyphs: the outline over the shadow, painted in one picture, so
  // that a letter costs two quads and not three. Only such texts have them, since each pair of colours takes room of
  // its own.
  struct Edging {
    int outline = 0;
    glm::ivec2 shadow{};  // From the letter, in pixels with y up.
    Color shadowColor;
    Color outlineColor;
  };

  // Starts afresh when the atlas has grown too large. Glyphs are good until the next call.
  void BeginFrame();
  // White, with the glyph, grown all round by `outline` pixels, in its alpha.
  const Glyph& Find(Fonts::GlyphId glyph, int size, int outline);
  const Glyph& Find(Fonts::GlyphId glyph, int size, const Edging& edging);

 private:
  // Premultiplied pixels, and where the top left one lies from the pen, with y down.
  struct Ink {
    std::vector<std::uint32_t> pixels;
    SDL_Rect area{};
  };
  using EdgingKey = std::array<std::uint32_t, 5>;
  struct EdgingHash {
    std::size_t operator()(const EdgingKey& key) const;
  };

  static Ink Paint(const Fonts::Bitmap& bitmap, const Edging& edging);
  Glyph Add(const Fonts::Bitmap& bitmap, int size);
  Glyph Add(const Ink& ink, int size);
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
  std::unordered_map<EdgingKey, Glyph, EdgingHash> edgings;
  size_t pagesAllowed = 2;
  bool wasEmptied = false;
};

}  // namespace trellway
