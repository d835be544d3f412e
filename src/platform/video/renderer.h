// Turns a draw list into as few batches of textured quads as its order allows.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/draw/draw_list.h"
#include "platform/video/glyph_atlas.h"
#include "platform/video/text_layout.h"
#include "platform/video/texture_cache.h"

namespace trellway {

// From screen units, y up, to the pixels of an area in whose middle the screen is shown as large as it fits, y down.
Affine Letterbox(const Vec2& screenSize, const Vec2& areaSize);

class Renderer {
 public:
  Renderer(RenderTarget& target, const std::filesystem::path& assetDir);

  void Draw(const DrawList& list);

  size_t SpriteBytes() const { return textures.Bytes(); }

 private:
  // One pass over a text's letters: its shadow, its outline, both painted in their own colours, or the letters in
  // theirs.
  struct TextPass {
    int outline = 0;
    Vec2 offset;
    std::optional<Color> color;
    const GlyphAtlas::Edging* edging = nullptr;
  };

  void Draw(const DrawQuad& quad);
  // Draws only the part of a whole sprite where it has pixels, when that saves enough; false when it does not.
  bool DrawShape(const DrawQuad& quad, const Affine& toTexture, const TextureCache::Footprint& footprint);
  void Draw(const DrawText& text);
  void DrawLetters(const DrawText& text, int rasterSize, const TextPass& pass);
  void AddVertex(const Vec2& pixel, const Vec2& uv, const Color& color, Blend blend = Blend::Alpha);
  void SetClip(const Rect& rect);
  void SetTexture(const Texture* next, bool nextOpaque);
  void Flush();

  RenderTarget& target;
  TextureCache textures;
  Fonts fonts;
  GlyphAtlas glyphs{target, fonts};
  TextLayout layout{fonts};

  Affine toPixels;
  int releaseRequests = 0;

  std::vector<SDL_Vertex> batch;
  const Texture* texture = nullptr;
  bool opaque = false;
  Rect clip;
};

}  // namespace trellway
