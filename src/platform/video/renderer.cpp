#include "platform/video/renderer.h"

#include <malloc.h>

#include "platform/video/quad_facts.h"
#include "platform/video/rectangles.h"

namespace trellway {
namespace {

// Each quad costs software GL a little to set up, so only larger ones are worth cutting into shape.
constexpr double kLeastShapedPixels = 192 * 192;

}  // namespace

Affine Letterbox(const Vec2& screenSize, const Vec2& areaSize) {
  const double scale = std::min(areaSize.x / screenSize.x, areaSize.y / screenSize.y);
  const Vec2 bars = glm::floor((areaSize - screenSize * scale) / 2 + kRestDistance);
  return {.xAxis = {scale, 0}, .yAxis = {0, -scale}, .origin = {bars.x, areaSize.y - bars.y}};
}

Renderer::Renderer(RenderTarget& target, const std::filesystem::path& assetDir)
    : target(target), textures(target, assetDir / "art"), fonts(assetDir / "fonts") {}

std::span<const SDL_Rect> Renderer::Draw(const DrawList& list) {
  const SDL_Point size = target.Size();
  toPixels = Letterbox(list.screenSize, {size.x, size.y});
  // Pictures made from pages at another density would not match the sprites drawn beside them.
  if (textures.BeginFrame(toPixels.xAxis.x)) turned.DropIdle(true);
  glyphs.BeginFrame();
  turned.BeginFrame();

  const Rect screen{{}, list.screenSize};
  const bool releaseUnused = std::exchange(releaseRequests, list.releaseRequests) != list.releaseRequests;
  // The pages of a new scene then load only once those of the last are gone, so that the two never add up.
  if (releaseUnused) {
    for (const DrawItem& item : list.items) {
      const auto* quad = std::get_if<DrawQuad>(&item.shape);
      if (quad && quad->sprite && IsSeen(*quad, item.clip.Intersection(screen))) textures.Keep(*quad->sprite);
    }
    textures.DropUnkept();
    turned.DropIdle(true);
    // And what the last scene freed goes back to the system, so that a long session keeps to its footprint.
    malloc_trim(0);
  }
  Survey(list);
  FindDamage();
  if (!underAreas.empty()) {
    if (target.DrawUnder(true)) {
      for (const Area& area : underAreas) {
        if (area.key.clear) target.Clear(area.pixels);
        DrawItems(list, area.pixels, area.key.from, area.key.to);
      }
      target.DrawUnder(false);
    } else {
      // The layer could not be made: this frame is drawn whole, as are those after it.
      under.assign(under.size(), {});
      areas.assign(1, {{0, 0, size.x, size.y}, {.way = AreaKey::Whole}});
      damage.assign(1, areas.front().pixels);
    }
  }
  for (const Area& area : areas) {
    std::size_t first = 0;
    if (area.key.way == AreaKey::OverUnder) {
      target.CopyUnder(area.pixels);
      first = area.key.from;
    } else if (const std::optional<std::size_t> hiding = LastHiding(area.pixels)) {
      first = *hiding;
    } else {
      target.Clear(area.pixels);
    }
    DrawItems(list, area.pixels, first, list.items.size());
  }
  textures.EndFrame();
  turned.DropIdle(false);
  if (!damage.empty()) target.Present(damage);
  return damage;
}

void Renderer::DrawItems(const DrawList& list, const SDL_Rect& area, std::size_t first, std::size_t end) {
  const Rect screen{{}, list.screenSize};
  for (std::size_t i = first; i < end; ++i) {
    const Footprint& footprint = footprints[i];
    if (IsEmpty(Intersection(footprint.area, area))) continue;
    const DrawItem& item = list.items[i];
    SetClip(item.clip.Intersection(screen), Intersection(footprint.clip, area));
    itemArea = footprint.area;
    std::visit([this](const auto& shape) { Draw(shape); }, item.shape);
  }
  Flush();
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
    if (!page.texture || DrawTurned(quad, page)) return;
    SetTexture(page.texture.get(), coversBelow && page.IsOpaque(*sprite));
    const SDL_Rect area = page.AreaOf(*sprite);
    toTexture = {.xAxis = {area.w / page.size.x, 0},
                 .yAxis = {0, -area.h / page.size.y},
                 .origin = Vec2{area.x, area.y + area.h} / page.size};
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

void Renderer::AddVertex(const Vec2& pixel, const Vec2& uv, const Color& color, Blend blend) {
  batch.push_back({.position = {static_cast<float>(pixel.x), static_cast<float>(pixel.y)},
                   .color = VertexColor(color, blend),
                   .tex_coord = {Saturate(static_cast<float>(uv.x)), Saturate(static_cast<float>(uv.y))}});
}

void Renderer::SetClip(const Rect& rect, const SDL_Rect& pixels) {
  if (!SDL_RectEquals(&pixels, &scissor)) Flush();
  clip = rect;
  scissor = pixels;
}

void Renderer::SetTexture(const Texture* next, bool nextOpaque) {
  if (next != texture || nextOpaque != opaque) Flush();
  texture = next;
  opaque = nextOpaque;
}

void Renderer::Flush() {
  if (batch.empty()) return;
  if (!IsEmpty(scissor)) target.DrawQuads(texture, batch, scissor, opaque);
  batch.clear();
}

}  // namespace trellway
