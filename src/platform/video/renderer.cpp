#include "platform/video/renderer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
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

// Where a whole sprite may change pixels: within its reach of the middle, which a parallelogram maps onto an ellipse.
// A round sprite that turns thus changes the same square however it turns, rather than the bounds of its corners.
Rect ReachBounds(const DrawQuad& quad, const Rect& bounds, double reach) {
  const auto& [bottomLeft, bottomRight, topRight, topLeft] = quad.corners;
  const Vec2 middle = (bottomLeft.position + topRight.position) / 2.0;
  // Beyond that the ellipse holds the whole sprite.
  if (!(reach < std::numbers::sqrt2) ||
      glm::length(middle - (bottomRight.position + topLeft.position) / 2.0) > kRestDistance)
    return bounds;
  const Vec2 across = (bottomRight.position - bottomLeft.position) / 2.0;
  const Vec2 up = (topLeft.position - bottomLeft.position) / 2.0;
  const Vec2 half = reach * Vec2{std::hypot(across.x, up.x), std::hypot(across.y, up.y)};
  return Rect{middle - half, middle + half}.Intersection(bounds);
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

// Runs over what decides an item's pixels. Equal items give equal hashes; the order of what is added counts.
class Hash {
 public:
  Hash& Add(std::uint64_t word) {
    value = (value ^ word) * 0x9e3779b97f4a7c15;
    value ^= value >> 29;
    return *this;
  }
  Hash& Add(double number) { return Add(std::bit_cast<std::uint64_t>(number)); }
  Hash& Add(float number) { return Add(std::uint64_t{std::bit_cast<std::uint32_t>(number)}); }
  Hash& Add(int number) { return Add(static_cast<std::uint64_t>(number)); }
  Hash& Add(const Vec2& point) { return Add(point.x).Add(point.y); }
  Hash& Add(const Color& color) { return Add(color.r).Add(color.g).Add(color.b).Add(color.a); }
  Hash& Add(const Rect& rect) { return Add(rect.min).Add(rect.max); }
  Hash& Add(const SDL_Rect& rect) { return Add(rect.x).Add(rect.y).Add(rect.w).Add(rect.h); }
  Hash& Add(const Affine& affine) { return Add(affine.xAxis).Add(affine.yAxis).Add(affine.origin); }
  Hash& Add(std::string_view bytes) {
    Add(static_cast<std::uint64_t>(bytes.size()));
    for (std::size_t at = 0; at < bytes.size(); at += sizeof(std::uint64_t)) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes.data() + at, std::min(sizeof(word), bytes.size() - at));
      Add(word);
    }
    return *this;
  }

  Hash& Add(const DrawQuad& quad) {
    if (const SpriteData* sprite = quad.sprite) {
      Add(reinterpret_cast<std::uintptr_t>(sprite)).Add(sprite->x).Add(sprite->y).Add(sprite->width);
      Add(sprite->height).Add(sprite->pixelsId);
    }
    for (const DrawVertex& corner : quad.corners) Add(corner.position).Add(corner.uv).Add(corner.color);
    return Add(static_cast<int>(quad.blend));
  }
  Hash& Add(const DrawText& text) {
    const TextStyle& style = *text.style;
    Add(text.text).Add(style.size).Add(static_cast<int>(style.align)).Add(static_cast<int>(style.verticalAlign));
    Add(int{style.wrap} << 1 | int{style.shrinkToFit}).Add(style.lineSpacing).Add(style.outlineWidth);
    Add(style.outlineColor).Add(style.shadowOffset).Add(style.shadowColor);
    return Add(text.box).Add(text.toScreen).Add(text.top).Add(text.bottom).Add(text.alpha);
  }

  std::uint64_t Value() const { return value; }

 private:
  std::uint64_t value = 0x6a09e667f3bcc908;
};

bool IsEmpty(const SDL_Rect& rect) { return rect.w <= 0 || rect.h <= 0; }

// Here rather than SDL's, which is no inline function, as the survey takes some for every tile of every item.
SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
  const int left = std::max(a.x, b.x);
  const int top = std::max(a.y, b.y);
  const int right = std::min(a.x + a.w, b.x + b.w);
  const int bottom = std::min(a.y + a.h, b.y + b.h);
  if (IsEmpty(a) || IsEmpty(b) || right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

// Around both; an empty rectangle adds nothing.
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  if (IsEmpty(a)) return IsEmpty(b) ? SDL_Rect{} : b;
  if (IsEmpty(b)) return a;
  const int left = std::min(a.x, b.x);
  const int top = std::min(a.y, b.y);
  return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return !IsEmpty(outer) && inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// The pixels whose middles a shape of these bounds may cover, with one more all round for rounding.
SDL_Rect PixelsAround(const Rect& bounds) {
  const glm::ivec2 min(glm::floor(bounds.min) - 1.0);
  const glm::ivec2 max(glm::ceil(bounds.max) + 1.0);
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// Each area costs a pass over the list and a call for each batch in it, which is worth about this many pixels.
constexpr long kPixelsOfAPass = 2 * Renderer::kTileSize * Renderer::kTileSize;
// Fewer areas than this are joined only where that saves; more are joined until they are no more.
constexpr std::size_t kMostAreas = 32;
// Far more are simply drawn as the one around them all.
constexpr std::size_t kMostAreasToJoin = 64;

// Even a single layer, filtered and blended, costs more to redraw than to copy from the under-layer, which is neither.
constexpr std::uint32_t kLeastLayersUnder = 1;
// Idle animations go on over the same layers for longer; what moves in a turn seldom does.
constexpr int kSteadyFrames = 10;

}  // namespace

// Joins areas two at a time, the pair whose union adds the fewest pixels first. Two areas keep their way of being
// redrawn only when they share it and their union adds no tile, which could hold anything in the under-layer; over the
// under-layer, also when what it holds in either lies below the first item redrawn in both. Otherwise their union is
// redrawn from under its items, and loses what the under-layer saved. When the areas redrawn from under their items
// come to over three quarters of the screen, it is drawn whole, in one pass; those over the layer cost too little to
// count.
bool Renderer::MostlyRedrawnWhole(std::span<const Area> areas, const SDL_Rect& whole) {
  long redrawn = 0;
  for (const Area& area : areas) redrawn += area.key.way == AreaKey::OverUnder ? 0 : PixelsOf(area.pixels);
  return redrawn > PixelsOf(whole) * 3 / 4;
}

void Renderer::JoinAreas(std::vector<Area>& joined, const SDL_Rect& whole) {
  const auto drawnWholeIfMost = [&] {
    if (!MostlyRedrawnWhole(joined, whole)) return false;
    joined.assign(1, {whole, {.way = AreaKey::Whole}});
    return true;
  };
  if (drawnWholeIfMost()) return;
  if (joined.size() > kMostAreasToJoin) {
    SDL_Rect around = joined.front().pixels;
    for (const Area& area : joined) around = Union(around, area.pixels);
    joined.assign(1, {around, {.way = AreaKey::Whole}});
    return;
  }
  // Over the under-layer, items from the lower of two firsts are drawn in both, which only adds items that lie over
  // all that the layer holds in either.
  const auto keepsItsWay = [](const Area& a, const Area& b, long added) {
    if (a.key.way == AreaKey::OverUnder && b.key.way == AreaKey::OverUnder) {
      return added == 0 && std::max(a.heldTop, b.heldTop) < std::min(a.key.from, b.key.from);
    }
    return a.key == b.key && (a.key.way == AreaKey::Whole || added == 0);
  };
  while (joined.size() > 1) {
    long least = std::numeric_limits<long>::max();
    std::size_t first = 0;
    std::size_t second = 0;
    for (std::size_t i = 0; i < joined.size(); ++i) {
      for (std::size_t j = i + 1; j < joined.size(); ++j) {
        const SDL_Rect both = Union(joined[i].pixels, joined[j].pixels);
        long cost = PixelsOf(both) - PixelsOf(joined[i].pixels) - PixelsOf(joined[j].pixels);
        if (!keepsItsWay(joined[i], joined[j], cost)) {
          for (const Area* area : {&joined[i], &joined[j]})
            cost += area->key.way == AreaKey::OverUnder ? PixelsOf(area->pixels) : 0;
        }
        if (cost < least) {
          least = cost;
          first = i;
          second = j;
        }
      }
    }
    if (least > kPixelsOfAPass && joined.size() <= kMostAreas) break;
    Area& into = joined[first];
    const SDL_Rect both = Union(into.pixels, joined[second].pixels);
    if (!keepsItsWay(into, joined[second], PixelsOf(both) - PixelsOf(into.pixels) - PixelsOf(joined[second].pixels))) {
      into.key = {.way = AreaKey::Whole};
    } else if (into.key.way == AreaKey::OverUnder) {
      into.key.from = std::min(into.key.from, joined[second].key.from);
      into.heldTop = std::max(into.heldTop, joined[second].heldTop);
    }
    into.pixels = both;
    joined.erase(joined.begin() + static_cast<std::ptrdiff_t>(second));
  }
  // The unions may have grown past it.
  drawnWholeIfMost();
}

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
  textures.BeginFrame(toPixels.xAxis.x);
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
    target.DrawUnder(true);
    if (target.KeepsUnderLayer()) {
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

std::optional<std::size_t> Renderer::LastHiding(const SDL_Rect& area) const {
  for (std::size_t item = footprints.size(); item > 0; --item) {
    if (footprints[item - 1].Covers(area)) return item - 1;
  }
  return std::nullopt;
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

void Renderer::Survey(const DrawList& list) {
  const SDL_Point size = target.Size();
  const SDL_Rect whole{0, 0, size.x, size.y};
  tiles = {(size.x + kTileSize - 1) / kTileSize, (size.y + kTileSize - 1) / kTileSize};
  tileLayers.assign(static_cast<std::size_t>(tiles.x) * tiles.y, {});
  // There are never more runs of tiles than tiles, so that a steady frame allocates nothing.
  damage.reserve(tileLayers.size());
  areas.reserve(tileLayers.size());
  underAreas.reserve(tileLayers.size());
  footprints.resize(list.items.size());
  const Rect screen{{}, list.screenSize};
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    const DrawItem& item = list.items[i];
    const Rect clipped = item.clip.Intersection(screen);
    const Rect pixels = toPixels.Bounds(clipped);
    const glm::ivec2 min(glm::round(pixels.min));
    const glm::ivec2 max(glm::round(pixels.max));
    Footprint& footprint = footprints[i];
    footprint = {.clip = Intersection({min.x, min.y, max.x - min.x, max.y - min.y}, whole), .area = {}};
    if (clipped.IsEmpty() || IsEmpty(footprint.clip)) continue;

    Hash hash;
    if (const auto* quad = std::get_if<DrawQuad>(&item.shape)) {
      if (!IsSeen(*quad, clipped)) continue;
      // So that a page stays loaded while what shows it stands still.
      if (quad->sprite) textures.Keep(*quad->sprite);
      const Rect bounds = BoundsOf(*quad);
      const TextureCache::Entry* page = quad->sprite && IsWholeSprite(*quad) ? &textures.Use(*quad->sprite) : nullptr;
      if (page && !page->texture) page = nullptr;
      const Rect reach = page ? ReachBounds(*quad, bounds, page->FootprintOf(*quad->sprite).reach) : bounds;
      footprint.area = PixelsAround(toPixels.Bounds(reach));
      FindCover(*quad, bounds, page, footprint);
      hash.Add(*quad);
    } else {
      const auto& text = std::get<DrawText>(item.shape);
      std::optional<Rect> bounds;
      ForEachLetter(text, [&](const Texture*, const std::array<Vec2, 4>& corners, const auto&, const auto&) {
        for (const Vec2& corner : corners) {
          bounds = bounds ? Rect{glm::min(bounds->min, corner), glm::max(bounds->max, corner)} : Rect{corner, corner};
        }
      });
      if (!bounds) continue;
      footprint.area = PixelsAround(*bounds);
      hash.Add(text);
    }
    footprint.area = Intersection(footprint.area, footprint.clip);
    if (IsEmpty(footprint.area)) continue;
    footprint.hash = hash.Add(footprint.clip).Value();
    // What lies below an item that hides all of a tile no longer counts there.
    ForEachTileAround(footprint.area, whole, [&](Tile& tile, const SDL_Rect& pixels) {
      if (footprint.Covers(pixels)) {
        tile.size = 0;
        tile.from = static_cast<std::uint32_t>(i);
        tile.covered = true;
      }
      ++tile.size;
    });
  }

  std::uint32_t stored = 0;
  for (Tile& tile : tileLayers) {
    tile.first = stored;
    stored += std::exchange(tile.size, 0);
  }
  // Both stores grow at once and with room to spare, as what wanders may yet reach more tiles.
  if (stored > layers.capacity()) {
    layers.reserve(2 * stored);
    lastLayers.reserve(2 * stored);
  }
  layers.resize(stored);
  for (std::size_t i = 0; i < footprints.size(); ++i) {
    const Footprint& footprint = footprints[i];
    if (IsEmpty(footprint.area)) continue;
    ForEachTileAround(footprint.area, whole, [&](Tile& tile, const SDL_Rect& pixels) {
      if (i < tile.from) return;
      tile.hash = Hash().Add(tile.hash).Add(footprint.hash).Value();
      layers[tile.first + tile.size++] = {static_cast<std::uint32_t>(i), tile.hash,
                                          Intersection(footprint.area, pixels)};
    });
  }
}

template <class OfTile>
void Renderer::ForEachTileAround(const SDL_Rect& area, const SDL_Rect& whole, OfTile ofTile) {
  for (int row = area.y / kTileSize; row <= (area.y + area.h - 1) / kTileSize; ++row) {
    for (int column = area.x / kTileSize; column <= (area.x + area.w - 1) / kTileSize; ++column) {
      ofTile(tileLayers[static_cast<std::size_t>(row) * tiles.x + column],
             Intersection({column * kTileSize, row * kTileSize, kTileSize, kTileSize}, whole));
    }
  }
}

std::span<const Renderer::Layer> Renderer::LayersOf(std::size_t tile) const {
  return std::span(layers).subspan(tileLayers[tile].first, tileLayers[tile].size);
}

std::span<const Renderer::Layer> Renderer::LastLayersOf(std::size_t tile) const {
  return std::span(lastLayers).subspan(lastTileLayers[tile].first, lastTileLayers[tile].size);
}

template <class KeyOf>
void Renderer::CollectAreas(KeyOf keyOf, std::vector<Area>& into) {
  const SDL_Point size = target.Size();
  const SDL_Rect whole{0, 0, size.x, size.y};
  into.clear();
  std::size_t rowStart = 0;
  for (int row = 0; row < tiles.y; ++row) {
    const std::size_t aboveStart = rowStart;
    rowStart = into.size();
    for (int column = 0; column < tiles.x;) {
      const auto keyAt = [&](int at) { return keyOf(static_cast<std::size_t>(row) * tiles.x + at); };
      const AreaKey key = keyAt(column);
      if (key.way == AreaKey::Unchanged) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < tiles.x && keyAt(column) == key) ++column;
      const SDL_Rect run =
          Intersection({first * kTileSize, row * kTileSize, (column - first) * kTileSize, kTileSize}, whole);
      const auto rowEnd = into.begin() + static_cast<std::ptrdiff_t>(rowStart);
      const auto above =
          std::find_if(into.begin() + static_cast<std::ptrdiff_t>(aboveStart), rowEnd, [&](const Area& area) {
            return area.key == key && area.pixels.x == run.x && area.pixels.w == run.w &&
                   area.pixels.y + area.pixels.h == run.y;
          });
      if (above != rowEnd) {
        // Moved to the end, so that the next row finds it among this row's.
        Area grown = *above;
        grown.pixels.h += run.h;
        into.erase(above);
        --rowStart;
        into.push_back(grown);
      } else {
        into.push_back({run, key});
      }
    }
  }
}

void Renderer::PlanTiles() {
  plans.assign(tileLayers.size(), {});
  for (std::size_t index = 0; index < tileLayers.size(); ++index) {
    if (tileLayers[index].hash == lastTileLayers[index].hash) continue;
    const std::span<const Layer> now = LayersOf(index);
    const std::span<const Layer> last = LastLayersOf(index);
    Under& held = under[index];
    Plan& plan = plans[index];
    plan.key.way = AreaKey::Whole;
    std::uint32_t kept = 0;
    while (kept < now.size() && kept < last.size() && now[kept].hash == last[kept].hash) ++kept;
    // Below them the tile stays as it was.
    for (const std::span<const Layer> tile : {now, last}) {
      for (const Layer& layer : tile.subspan(kept)) plan.changed = Union(plan.changed, layer.pixels);
    }
    if (!target.KeepsUnderLayer()) continue;
    // Only what keeps changing over the same layers is worth the layer's pass, which costs about as much as a frame's
    // own: a tile takes them there once it changed over them some times running.
    const std::uint64_t keptHash = kept > 0 ? now[kept - 1].hash : 0;
    if (held.keptLayers != kept || held.keptHash != keptHash) held.steadyFrames = 0;
    held.steadyFrames = std::min(held.steadyFrames + 1, kSteadyFrames);
    const bool steady = kept >= kLeastLayersUnder && held.steadyFrames == kSteadyFrames;
    held.keptLayers = kept;
    held.keptHash = keptHash;
    const bool holds = held.layers > 0 && held.layers <= now.size() && now[held.layers - 1].hash == held.hash;
    plan.underFrom = holds ? held.layers : 0;
    if (steady && plan.underFrom < kept) plan.underTo = kept;
    RedrawOverUnder(index, plan.underTo > 0 ? plan.underTo : plan.underFrom);
  }
}

void Renderer::RedrawOverUnder(std::size_t index, std::uint32_t below) {
  const std::span<const Layer> tile = LayersOf(index);
  Plan& plan = plans[index];
  if (below == 0) {
    plan.key = {.way = AreaKey::Whole};
    return;
  }
  const auto noItem = static_cast<std::uint32_t>(footprints.size());
  plan.key = {.way = AreaKey::OverUnder, .from = below < tile.size() ? tile[below].item : noItem};
}

std::uint32_t Renderer::HeldTopOf(std::size_t index) const {
  const Plan& plan = plans[index];
  return LayersOf(index)[(plan.underTo > 0 ? plan.underTo : plan.underFrom) - 1].item;
}

void Renderer::LeaveUnfilled(std::size_t index) {
  Plan& plan = plans[index];
  plan.underTo = 0;
  RedrawOverUnder(index, plan.underFrom);
}

template <class OfTile>
void Renderer::ForEachTileOf(const SDL_Rect& area, OfTile ofTile) const {
  for (int y = area.y; y < area.y + area.h; y += kTileSize) {
    for (int x = area.x; x < area.x + area.w; x += kTileSize)
      ofTile(static_cast<std::size_t>(y / kTileSize) * tiles.x + x / kTileSize);
  }
}

Renderer::AreaKey Renderer::IntoUnderKey(std::size_t index) const {
  const Plan& plan = plans[index];
  if (plan.key.way != AreaKey::OverUnder || plan.underTo == 0) return {};
  const std::span<const Layer> tile = LayersOf(index);
  return {.way = AreaKey::IntoUnder,
          .from = tile[plan.underFrom].item,
          .to = tile[plan.underTo - 1].item + 1,
          .clear = plan.underFrom == 0 && !tileLayers[index].covered};
}

// A tile is redrawn when what decides its pixels changed: from the under-layer where it holds the tile's lowest layers
// as they are, after they were drawn there if they have stayed put for a while; otherwise from under its items.
void Renderer::FindDamage() {
  const SDL_Point size = target.Size();
  const SDL_Rect whole{0, 0, size.x, size.y};
  const bool changedShape = lastTileLayers.size() != tileLayers.size() || lastColumns != tiles.x;
  const bool drawWhole = std::exchange(wholeNext, false) || changedShape;
  if (drawWhole) under.assign(tileLayers.size(), {});
  areas.clear();
  underAreas.clear();
  damage.clear();
  if (drawWhole || !target.KeepsPixels()) {
    if (!IsEmpty(whole)) areas.push_back({whole, {.way = AreaKey::Whole}});
  } else {
    PlanTiles();
    // Filling the layer takes a pass for each run of tiles that lacks the same layers, so a frame fills only so many:
    // the largest now, the rest in the frames after.
    CollectAreas([&](std::size_t index) { return IntoUnderKey(index); }, underAreas);
    if (underAreas.size() > kMostAreas) {
      std::ranges::sort(underAreas, std::greater{}, [](const Area& area) { return PixelsOf(area.pixels); });
      for (std::size_t i = kMostAreas; i < underAreas.size(); ++i)
        ForEachTileOf(underAreas[i].pixels, [&](std::size_t index) { LeaveUnfilled(index); });
      underAreas.resize(kMostAreas);
    }
    CollectAreas([&](std::size_t index) { return plans[index].key; }, areas);
    for (Area& area : areas) {
      if (area.key.way != AreaKey::OverUnder) continue;
      ForEachTileOf(area.pixels, [&](std::size_t index) { area.heldTop = std::max(area.heldTop, HeldTopOf(index)); });
    }
    // The under-layer takes what the tiles planned for it lack, also where a join redraws them from under their items
    // this frame: otherwise such a tile, never filled, would keep being redrawn whole, and with it its neighbours. But
    // a frame whose tiles are mostly redrawn from under their items, as in a busy turn, fills nothing: the next is
    // likely to be the same, and the pass and the change of target would lengthen the longest frames. That is judged
    // before the joins: scattered tiles still to fill can join into one area drawn whole, and if that filled nothing,
    // they would stay unfilled, and the frames drawn whole, for good.
    if (MostlyRedrawnWhole(areas, whole)) underAreas.clear();
    JoinAreas(areas, whole);
    for (std::size_t index = 0; index < plans.size() && !underAreas.empty(); ++index) {
      const Plan& plan = plans[index];
      if (plan.underTo == 0) continue;
      under[index].layers = plan.underTo;
      under[index].hash = LayersOf(index)[plan.underTo - 1].hash;
    }
    // Pixels of its tiles that nothing changed drew or draws keep what they show. But a whole screen that nothing hides
    // is cleared faster whole, which software GL does without shading it.
    for (Area& area : areas) {
      if (area.key.way == AreaKey::Whole && SDL_RectEquals(&area.pixels, &whole) && !LastHiding(whole)) continue;
      SDL_Rect changed{};
      ForEachTileOf(area.pixels, [&](std::size_t index) { changed = Union(changed, plans[index].changed); });
      area.pixels = changed;
    }
  }
  for (const Area& area : areas) damage.push_back(area.pixels);
  std::swap(lastTileLayers, tileLayers);
  std::swap(lastLayers, layers);
  lastColumns = tiles.x;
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

bool Renderer::DrawTurned(const DrawQuad& quad, const TextureCache::Entry& page) {
  const Color& color = quad.corners[0].color;
  if (!IsWholeSprite(quad) ||
      !std::ranges::all_of(quad.corners, [&](const DrawVertex& corner) { return corner.color == color; })) {
    return false;
  }
  std::array<Vec2, 4> corners;
  for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = toPixels.Apply(quad.corners[i].position);
  const std::optional<TurnedPictures::Picture> picture =
      turned.Find(*quad.sprite, corners, page.FootprintOf(*quad.sprite).reach);
  if (!picture) return false;
  // Only where the survey found that the sprite may draw, which the picture's margin may pass by a pixel.
  const SDL_Rect& all = picture->pixels;
  const SDL_Rect shown = Intersection(all, itemArea);
  if (IsEmpty(shown)) return true;
  SetTexture(picture->texture, false);
  const auto add = [&](int x, int y) {
    const Vec2 uv{static_cast<double>(x - all.x) / all.w, static_cast<double>(y - all.y) / all.h};
    AddVertex(Vec2{x, y}, uv, color, quad.blend);
  };
  add(shown.x, shown.y + shown.h);
  add(shown.x + shown.w, shown.y + shown.h);
  add(shown.x + shown.w, shown.y);
  add(shown.x, shown.y);
  return true;
}

bool Renderer::Footprint::Covers(const SDL_Rect& pixels) const {
  if (Contains(cover, pixels)) return true;
  if (discHalf.x <= 0 || discHalf.y <= 0 || !Contains(clip, pixels)) return false;
  // The ellipse holds the rectangle when it holds its corners.
  for (const int x : {pixels.x, pixels.x + pixels.w}) {
    for (const int y : {pixels.y, pixels.y + pixels.h}) {
      const Vec2 offset = (Vec2{x, y} - discMiddle) / discHalf;
      if (glm::dot(offset, offset) > 1) return false;
    }
  }
  return true;
}

void Renderer::FindCover(const DrawQuad& quad, const Rect& quadBounds, const TextureCache::Entry* page,
                         Footprint& footprint) {
  footprint.cover = {};
  footprint.discHalf = {};
  const auto& [bottomLeft, bottomRight, topRight, topLeft] = quad.corners;
  const bool upright = bottomLeft.position.y == bottomRight.position.y && topLeft.position.y == topRight.position.y &&
                       bottomLeft.position.x == topLeft.position.x && bottomRight.position.x == topRight.position.x;
  if (!upright || !CoversBelow(quad) || (quad.sprite && !IsWholeSprite(quad)) ||
      static_cast<double>(footprint.area.w) * footprint.area.h < kLeastOpaquePixels) {
    return;
  }
  double inset = 0;
  const Rect bounds = toPixels.Bounds(quadBounds);
  if (quad.sprite) {
    if (!page) return;
    inset = page->OpaqueInsetOf(*quad.sprite);
    if (inset >= TextureCache::Fill().opaqueInset) return;
    // With a pixel less all round for rounding.
    footprint.discMiddle = bounds.Centre();
    footprint.discHalf = glm::max(bounds.Size() / 2.0 * page->OpaqueReachOf(*quad.sprite) - 1.0, 0.0);
  }
  const Vec2 margin = bounds.Size() * inset;
  // Only pixels whose every sample lies inside, with one more all round for rounding.
  const glm::ivec2 min(glm::ceil(bounds.min + margin) + 1.0);
  const glm::ivec2 max(glm::floor(bounds.max - margin) - 1.0);
  if (max.x > min.x && max.y > min.y)
    footprint.cover = Intersection({min.x, min.y, max.x - min.x, max.y - min.y}, footprint.clip);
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

template <class Letter>
void Renderer::ForEachLetter(const DrawText& text, Letter letter) {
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
    ForEachLetter(text, rasterSize, {.edging = &edging}, letter);
  } else {
    if (hasShadow) {
      const Vec2 offset = style.shadowOffset * (layout.Size() / style.size);
      ForEachLetter(text, rasterSize, {.outline = outline, .offset = offset, .color = style.shadowColor}, letter);
    }
    if (outline > 0) ForEachLetter(text, rasterSize, {.outline = outline, .color = style.outlineColor}, letter);
  }
  ForEachLetter(text, rasterSize, {}, letter);
}

template <class Letter>
void Renderer::ForEachLetter(const DrawText& text, int rasterSize, const TextPass& pass, Letter& letter) {
  constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const Affine transform = toPixels.After(text.toScreen);
  std::array<Vec2, 4> pixels;
  std::array<Vec2, 4> uvs;
  std::array<Color, 4> colors;
  for (const TextLayout::Letter& each : layout.Letters()) {
    const GlyphAtlas::Glyph& glyph = pass.edging ? glyphs.Find(each.glyph, rasterSize, *pass.edging)
                                                 : glyphs.Find(each.glyph, rasterSize, pass.outline);
    if (!glyph.texture) continue;
    const std::optional<Color> flat = pass.edging ? kWhite : pass.color ? pass.color : each.color;
    for (std::size_t i = 0; i < std::size(kCorners); ++i) {
      const Vec2& corner = kCorners[i];
      const Vec2 em = glyph.box.min + glyph.box.Size() * corner;
      colors[i] = flat ? *flat : Lerp(text.bottom, text.top, Clamp01(em.y / TextLayout::kCapHeight));
      colors[i].a *= text.alpha;
      pixels[i] = transform.Apply(each.pen + pass.offset + em * layout.Size());
      uvs[i] = {glyph.uv.x + glyph.uv.w * corner.x, glyph.uv.y + glyph.uv.h * (1 - corner.y)};
    }
    letter(glyph.texture, pixels, uvs, colors);
  }
}

void Renderer::Draw(const DrawText& text) {
  ForEachLetter(text, [this](const Texture* glyphs, const std::array<Vec2, 4>& pixels, const std::array<Vec2, 4>& uvs,
                             const std::array<Color, 4>& colors) {
    SetTexture(glyphs, false);
    for (std::size_t i = 0; i < pixels.size(); ++i) AddVertex(pixels[i], uvs[i], colors[i]);
  });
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
