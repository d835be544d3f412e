// Rectangles of pixels, and the joining of many into fewer where that pays.
//
// Inline rather than SDL's own, which are no inline functions, as the renderer's survey takes some for every tile of
// every item.
#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#include <SDL_rect.h>

namespace trellway {

inline bool IsEmpty(const SDL_Rect& rect) { return rect.w <= 0 || rect.h <= 0; }

inline long PixelsOf(const SDL_Rect& area) { return long{area.w} * area.h; }

// Empty when they do not overlap.
inline SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
  const int left = std::max(a.x, b.x);
  const int top = std::max(a.y, b.y);
  const int right = std::min(a.x + a.w, b.x + b.w);
  const int bottom = std::min(a.y + a.h, b.y + b.h);
  if (IsEmpty(a) || IsEmpty(b) || right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

// Around both; an empty rectangle adds nothing.
inline SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  if (IsEmpty(a)) return IsEmpty(b) ? SDL_Rect{} : b;
  if (IsEmpty(b)) return a;
  const int left = std::min(a.x, b.x);
  const int top = std::min(a.y, b.y);
  return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

inline bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return !IsEmpty(outer) && inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// The pixels that joining two areas into the one around both adds.
inline long AddedByUnion(const SDL_Rect& a, const SDL_Rect& b) {
  return PixelsOf(Union(a, b)) - PixelsOf(a) - PixelsOf(b);
}

// Joins items two at a time, the pair that costs least to join first, for as long as `goesOn(cost, items)` says so
// of that pair's cost. `costOf(a, b)` prices a join, and `join(into, other)` makes it, into the earlier of the two,
// the later being dropped; the others keep their order.
template <class Item, class CostOf, class Join, class GoesOn>
void JoinCheapestFirst(std::vector<Item>& items, CostOf costOf, Join join, GoesOn goesOn) {
  while (items.size() > 1) {
    long least = std::numeric_limits<long>::max();
    std::size_t first = 0;
    std::size_t second = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
      for (std::size_t j = i + 1; j < items.size(); ++j) {
        const long cost = costOf(items[i], items[j]);
        if (cost < least) {
          least = cost;
          first = i;
          second = j;
        }
      }
    }
    if (!goesOn(least, items.size())) return;
    join(items[first], items[second]);
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(second));
  }
}

}  // namespace trellway
