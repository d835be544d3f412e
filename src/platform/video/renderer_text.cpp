// Text, as quads of letters from the glyph atlas.
#include "platform/video/renderer.h"

namespace trellway {

// Lays the text out once, then hands its letters to the callback in one or two passes, back to
// front, so that the plain letters cover their shadow and outline. Draw and LettersBounds both
// come through here and so see the same quads.
template <class Letter>
void Renderer::ForEachLetter(const DrawText& text, Letter letter) {
  const TextStyle& style = *text.style;
  // The divisions by style.size below rely on this return.
  if (style.size <= 0 || text.alpha <= 0) return;
  layout.Set(text.text, style, text.box);

  // The text's own transform has no say here, so a scale tween reuses the same glyphs.
  const int rasterSize = GlyphAtlas::RasterSize(layout.Size() * toPixels.xAxis.x);
  // Rounded up, so that a thin outline keeps at least one pixel of the raster: a width of 2 at
  // size 40 on a raster of 64 is 3.2, and becomes 4.
  const int outline = static_cast<int>(std::ceil(Clamp01(style.outlineWidth / style.size) * rasterSize));
  const bool hasShadow = style.shadowOffset != Vec2{};
  if (hasShadow && outline > 0) {
    // Both in one quad a letter, with the shadow moved by whole pixels of the raster.
    const GlyphAtlas::Edging edging{
        .outline = outline,
        .shadow = glm::ivec2(glm::round(style.shadowOffset / style.size * static_cast<double>(rasterSize))),
        .shadowColor = style.shadowColor,
        .outlineColor = style.outlineColor};
    ForEachLetter(text, rasterSize, {.edging = &edging}, letter);
  } else {
    if (hasShadow) {
      // The layout may have shrunk the text, and the offset shrinks with it: 4 units at a style
      // size of 40 become 2 when the text is laid out at 20.
      const Vec2 offset = style.shadowOffset * (layout.Size() / style.size);
      ForEachLetter(text, rasterSize, {.outline = outline, .offset = offset, .color = style.shadowColor}, letter);
    }
    if (outline > 0) ForEachLetter(text, rasterSize, {.outline = outline, .color = style.outlineColor}, letter);
  }
  ForEachLetter(text, rasterSize, {}, letter);
}

template <class Letter>
void Renderer::ForEachLetter(const DrawText& text, int rasterSize, const TextPass& pass, Letter& letter) {
  // Round the quad from its bottom left; pixels, uvs and colors all keep this order.
  constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const Affine transform = toPixels.After(text.toScreen);
  std::array<Vec2, 4> pixels;
  std::array<Vec2, 4> uvs;
  std::array<Color, 4> colors;
  for (const TextLayout::Letter& each : layout.Letters()) {
    const GlyphAtlas::Glyph& glyph = pass.edging ? glyphs.Find(each.glyph, rasterSize, *pass.edging)
                                                 : glyphs.Find(each.glyph, rasterSize, pass.outline);
    // Skipping a letter moves no other, as the layout has already placed each pen.
    if (!glyph.texture) continue;
    // Edging brings its own colours, so white leaves them as they are. Otherwise the pass's colour
    // wins over that of the letter's span, and with neither the letter takes the text's gradient.
    const std::optional<Color> flat = pass.edging ? kWhite : pass.color ? pass.color : each.color;
    for (std::size_t i = 0; i < std::size(kCorners); ++i) {
      const Vec2& corner = kCorners[i];
      const Vec2 em = glyph.box.min + glyph.box.Size() * corner;
      // The gradient runs from the baseline to the top of the capitals; corners beyond either end
      // take that end's colour.
      colors[i] = flat ? *flat : Lerp(text.bottom, text.top, Clamp01(em.y / TextLayout::kCapHeight));
      colors[i].a *= text.alpha;
      pixels[i] = transform.Apply(each.pen + pass.offset + em * layout.Size());
      // The layout's y grows upwards and the atlas's downwards, hence 1 - corner.y.
      uvs[i] = {glyph.uv.x + glyph.uv.w * corner.x, glyph.uv.y + glyph.uv.h * (1 - corner.y)};
    }
    letter(glyph.texture, pixels, uvs, colors);
  }
}

// In the target's pixels, round whole quads with any shadow and outline; none when no letter gives
// a quad.
std::optional<Rect> Renderer::LettersBounds(const DrawText& text) {
  std::optional<Rect> bounds;
  ForEachLetter(text, [&](const Texture*, const std::array<Vec2, 4>& corners, const auto&, const auto&) {
    for (const Vec2& corner : corners) {
      bounds = bounds ? Rect{glm::min(bounds->min, corner), glm::max(bounds->max, corner)} : Rect{corner, corner};
    }
  });
  return bounds;
}

void Renderer::Draw(const DrawText& text) {
  ForEachLetter(text, [this](const Texture* glyphs, const std::array<Vec2, 4>& pixels, const std::array<Vec2, 4>& uvs,
                             const std::array<Color, 4>& colors) {
    SetTexture(glyphs, false);
    for (std::size_t i = 0; i < pixels.size(); ++i) AddVertex(pixels[i], uvs[i], colors[i]);
  });
}

}  // namespace trellway
