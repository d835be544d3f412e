// The joining of changed areas into fewer, each a pass over the list.
#include "platform/video/rectangles.h"
#include "platform/video/renderer.h"

namespace trellway {
namespace {

// Each area costs a pass over the list and a call for each batch in it, which is worth about this many pixels.
constexpr long kPixelsOfAPass = 2 * Renderer::kTileSize * Renderer::kTileSize;
// Far more are simply drawn as the one around them all.
constexpr std::size_t kMostAreasToJoin = 64;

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
  const auto costOf = [&](const Area& a, const Area& b) {
    long cost = AddedByUnion(a.pixels, b.pixels);
    if (!keepsItsWay(a, b, cost)) {
      for (const Area* area : {&a, &b}) cost += area->key.way == AreaKey::OverUnder ? PixelsOf(area->pixels) : 0;
    }
    return cost;
  };
  const auto join = [&](Area& into, const Area& other) {
    if (!keepsItsWay(into, other, AddedByUnion(into.pixels, other.pixels))) {
      into.key = {.way = AreaKey::Whole};
    } else if (into.key.way == AreaKey::OverUnder) {
      into.key.from = std::min(into.key.from, other.key.from);
      into.heldTop = std::max(into.heldTop, other.heldTop);
    }
    into.pixels = Union(into.pixels, other.pixels);
  };
  JoinCheapestFirst(joined, costOf, join,
                    [](long least, std::size_t count) { return least <= kPixelsOfAPass || count > kMostAreas; });
  // The unions may have grown past it.
  drawnWholeIfMost();
}

}  // namespace trellway
