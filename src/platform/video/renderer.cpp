#include "platform/video/renderer.h"

#include <algorithm>
#include <numbers>

#include <malloc.h>

namespace trellway {
namespace {

// Also turns a NaN into 0.
float Saturate(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

// Smaller opaque quads are drawn with their blended neighbours, so as not to split a batch for no gain: this is the
// tile that software GL shades at once.
constexpr double kLeastOpaquePixels = 64 * 64;

// Whether the quad hides what lies below it wherever its texture does: filtering within the sprite's own pixels, with
// no alpha of its own to fade it.
bool CoversBelow(const DrawQuad& quad) {
  return quad.blend == Blend::Alpha && std::ranges::all_of(quad.corners, [](const DrawVertex& corner) {
           return ToByte(corner.color.a) == SDL_ALPHA_OPAQUE && corner.uv.x >= 0 && corner.uv.x <= 1 &&
                  corner.uv.y >= 0 && corner.uv.y <= 1;
         });
}

// Each quad costs software GL a little to set up, so only larger ones are worth cutting into shape.
constexpr double kLeastShapedPixels = 192 * 192;
// Leaving out less than these would not pay for the extra quads.
constexpr double kLeastHole = 0.3;
constexpr double kMostCut = 0.5;

bool IsWholeSprite(const DrawQuad& quad) {
  constexpr std::array<Vec2, 4> kWhole{Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (std::size_t i = 0; i < kWhole.size(); ++i) {
    if (quad.corners[i].uv != kWhole[i]) return false;
  }
  return true;
}

Rect BoundsOf(const DrawQuad& quad) {
  Rect bounds{quad.corners[0].position, quad.corners[0].position};
  for (const DrawVertex& corner : quad.corners)
    bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
  return bounds;
}

// The colour that a corner gives its vertex: premultiplied by its alpha, which an additive quad then drops.
SDL_Color VertexColor(const Color& color, Blend blend) {
  const float alpha = Saturate(color.a);
  return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
          ToByte(blend == Blend::Additive ? 0 : alpha)};
}

// Whether every corner's vertex is clear black, which adds nothing to the pixels below whatever the texture holds.
bool IsBlank(const DrawQuad& quad) {
  return std::ranges::all_of(quad.corners, [&](const DrawVertex& corner) {
    const SDL_Color color = VertexColor(corner.color, quad.blend);
    return color.r == 0 && color.g == 0 && color.b == 0 && color.a == 0;
  });
}

bool IsSeen(const DrawQuad& quad, const Rect& clip) {
  return !BoundsOf(quad).Intersection(clip).IsEmpty() && !IsBlank(quad);
}

}  // namespace

Affine Letterbox(const Vec2& screenSize, const Vec2& areaSize) {
  const double scale = std::min(areaSize.x / screenSize.x, areaSize.y / screenSize.y);
  const Vec2 bars = glm::floor((areaSize - screenSize * scale) / 2 + kRestDistance);
  return {.xAxis = {scale, 0}, .yAxis = {0, -scale}, .origin = {bars.x, areaSize.y - bars.y}};
}

Renderer::Renderer(RenderTarget& target, const std::filesystem::path& assetDir)
    : target(target), textures(target, assetDir / "art"), fonts(assetDir / "fonts") {}

void Renderer::Draw(const DrawList& list) {
  const SDL_Point size = target.Size();
  toPixels = Letterbox(list.screenSize, {size.x, size.y});
  textures.BeginFrame(toPixels.xAxis.x);
  glyphs.BeginFrame();
  target.Clear();

  const Rect screen{{}, list.screenSize};
  const bool releaseUnused = std::exchange(releaseRequests, list.releaseRequests) != list.releaseRequests;
  // The pages of a new scene then load only once those of the last are gone, so that the two never add up.
  if (releaseUnused) {
    for (const DrawItem& item : list.items) {
      const auto* quad = std::get_if<DrawQuad>(&item.shape);
      if (quad && quad->sprite && IsSeen(*quad, item.clip.Intersection(screen))) textures.Keep(*quad->sprite);
    }
    textures.DropUnkept();
    // And what the last scene freed goes back to the system, so that a long session keeps to its footprint.
    malloc_trim(0);
  }
  for (const DrawItem& item : list.items) {
    SetClip(item.clip.Intersection(screen));
    if (!clip.IsEmpty()) std::visit([this](const auto& shape) { Draw(shape); }, item.shape);
  }
  Flush();
  textures.EndFrame();
}

void Renderer::Draw(const DrawQuad& quad) {
  // What cannot be seen must not load its page, nor keep it loaded.
  if (!IsSeen(quad, clip)) return;
  const Rect bounds = BoundsOf(quad);
  const double pixels = bounds.Size().x * bounds.Size().y * toPixels.xAxis.x * toPixels.xAxis.x;

  Affine toTexture;
  const bool coversBelow = CoversBelow(quad) && pixels >= kLeastOpaquePixels;
  if (const SpriteData* sprite = quad.sprite) {
    const TextureCache::Entry& page = textures.Use(*sprite);
    if (!page.texture) return;
    SetTexture(page.texture.get(), coversBelow && page.IsOpaque(*sprite));
    toTexture = {.xAxis = {sprite->width / page.size.x, 0},
                 .yAxis = {0, -sprite->height / page.size.y},
                 .origin = Vec2{sprite->x, sprite->y + sprite->height} / page.size};
    if (pixels >= kLeastShapedPixels && IsWholeSprite(quad) && DrawShape(quad, toTexture, page.FootprintOf(*sprite))) {
      return;
    }
  } else {
    SetTexture(nullptr, coversBelow);
  }
  for (const DrawVertex& corner : quad.corners) {
    AddVertex(toPixels.Apply(corner.position), toTexture.Apply(corner.uv), corner.color, quad.blend);
  }
}

// An octagon that leaves out the clear corners, cut by lines that touch the circle of the sprite's reach, and when the
// middle is clear too, a ring of eight quads around a hole inside the clear circle.
bool Renderer::DrawShape(const DrawQuad& quad, const Affine& toTexture, const TextureCache::Footprint& footprint) {
  const double cut = std::min(footprint.reach * std::numbers::sqrt2 - 1, 1.0);
  const bool hasHole = footprint.hole >= kLeastHole;
  if (!hasHole && cut > kMostCut) return false;
  if (footprint.reach <= 0) return true;

  // Around the middle, from just above the right-hand side, with -1 to 1 across the quad.
  const std::array<Vec2, 8> outline{Vec2{1, -cut}, {1, cut},   {cut, 1},   {-cut, 1},
                                    {-1, cut},     {-1, -cut}, {-cut, -1}, {cut, -1}};
  const auto add = [&](const Vec2& point) {
    const Vec2 uv = (point + 1.0) / 2.0;
    const auto& [bottomLeft, bottomRight, topRight, topLeft] = quad.corners;
    const Vec2 position = Lerp(Lerp(bottomLeft.position, bottomRight.position, uv.x),
                               Lerp(topLeft.position, topRight.position, uv.x), uv.y);
    const Color color =
        Lerp(Lerp(bottomLeft.color, bottomRight.color, uv.x), Lerp(topLeft.color, topRight.color, uv.x), uv.y);
    AddVertex(toPixels.Apply(position), toTexture.Apply(uv), color, quad.blend);
  };
  if (!hasHole) {
    for (const auto& [a, b, c, d] : {std::array{5, 6, 7, 0}, {5, 0, 1, 4}, {4, 1, 2, 3}}) {
      for (const int corner : {a, b, c, d}) add(outline[corner]);
    }
    return true;
  }
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2& next = outline[(i + 1) % outline.size()];
    add(glm::normalize(outline[i]) * footprint.hole);
    add(outline[i]);
    add(next);
    add(glm::normalize(next) * footprint.hole);
  }
  return true;
}

void Renderer::Draw(const DrawText& text) {
  const TextStyle& style = *text.style;
  if (style.size <= 0 || text.alpha <= 0) return;
  layout.Set(text.text, style, text.box);

  // The text's own transform has no say here, so a scale tween reuses the same glyphs.
  const int rasterSize = GlyphAtlas::RasterSize(layout.Size() * toPixels.xAxis.x);
  const int outline = static_cast<int>(std::ceil(Clamp01(style.outlineWidth / style.size) * rasterSize));
  const bool hasShadow = style.shadowOffset != Vec2{};
  if (hasShadow && outline > 0) {
    // Both in one quad a letter, with the shadow moved by whole pixels of the raster.
    const GlyphAtlas::Edging edging{
        .outline = outline,
        .shadow = glm::ivec2(glm::round(style.shadowOffset / style.size * static_cast<double>(rasterSize))),
        .shadowColor = style.shadowColor,
        .outlineColor = style.outlineColor};
    DrawLetters(text, rasterSize, {.edging = &edging});
  } else {
    if (hasShadow) {
      const Vec2 offset = style.shadowOffset * (layout.Size() / style.size);
      DrawLetters(text, rasterSize, {.outline = outline, .offset = offset, .color = style.shadowColor});
    }
    if (outline > 0) DrawLetters(text, rasterSize, {.outline = outline, .color = style.outlineColor});
  }
  DrawLetters(text, rasterSize, {});
}

void Renderer::DrawLetters(const DrawText& text, int rasterSize, const TextPass& pass) {
  constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const Affine transform = toPixels.After(text.toScreen);
  for (const TextLayout::Letter& letter : layout.Letters()) {
    const GlyphAtlas::Glyph& glyph = pass.edging ? glyphs.Find(letter.code, rasterSize, *pass.edging)
                                                 : glyphs.Find(letter.code, rasterSize, pass.outline);
    if (!glyph.texture) continue;
    SetTexture(glyph.texture, false);
    const std::optional<Color> flat = pass.edging ? kWhite : pass.color ? pass.color : letter.color;
    for (const Vec2& corner : kCorners) {
      const Vec2 em = glyph.box.min + glyph.box.Size() * corner;
      Color color = flat ? *flat : Lerp(text.bottom, text.top, Clamp01(em.y / TextLayout::kCapHeight));
      color.a *= text.alpha;
      AddVertex(transform.Apply(letter.pen + pass.offset + em * layout.Size()),
                {glyph.uv.x + glyph.uv.w * corner.x, glyph.uv.y + glyph.uv.h * (1 - corner.y)}, color);
    }
  }
}

void Renderer::AddVertex(const Vec2& pixel, const Vec2& uv, const Color& color, Blend blend) {
  batch.push_back({.position = {static_cast<float>(pixel.x), static_cast<float>(pixel.y)},
                   .color = VertexColor(color, blend),
                   .tex_coord = {Saturate(static_cast<float>(uv.x)), Saturate(static_cast<float>(uv.y))}});
}

void Renderer::SetClip(const Rect& rect) {
  if (rect != clip) Flush();
  clip = rect;
}

void Renderer::SetTexture(const Texture* next, bool nextOpaque) {
  if (next != texture || nextOpaque != opaque) Flush();
  texture = next;
  opaque = nextOpaque;
}

void Renderer::Flush() {
  if (batch.empty()) return;
  const Rect area = toPixels.Bounds(clip);
  const glm::ivec2 min(glm::round(area.min));
  const glm::ivec2 size = glm::ivec2(glm::round(area.max)) - min;
  if (size.x > 0 && size.y > 0) target.DrawQuads(texture, batch, {min.x, min.y, size.x, size.y}, opaque);
  batch.clear();
}

}  // namespace trellway
