// The survey: where each item may change pixels, which tiles changed since the last frame, and how each is redrawn.
#include <bit>
#include <cstring>
#include <numbers>

#include "platform/video/quad_facts.h"
#include "platform/video/rectangles.h"
#include "platform/video/renderer.h"

namespace trellway {
namespace {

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

// The pixels whose middles a shape of these bounds may cover, with one more all round for rounding.
SDL_Rect PixelsAround(const Rect& bounds) {
  const glm::ivec2 min(glm::floor(bounds.min) - 1.0);
  const glm::ivec2 max(glm::ceil(bounds.max) + 1.0);
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// Even a single layer, filtered and blended, costs more to redraw than to copy from the under-layer, which is neither.
constexpr std::uint32_t kLeastLayersUnder = 1;
// Idle animations go on over the same layers for longer; what moves in a turn seldom does.
constexpr int kSteadyFrames = 10;

}  // namespace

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
      const std::optional<Rect> bounds = LettersBounds(text);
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

}  // namespace trellway
