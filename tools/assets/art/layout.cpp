/*
 * Groups the drawings by atlas and packs each group onto pages with a skyline, which holds for
 * every column the height up to which it is filled. LayOutPages sorts a group tallest first and
 * calls NextPage until its waiting list is empty; NextPage tries several widths with FillPage,
 * which takes whatever it places off the list it is given. Placements hold pointers into the
 * caller's vector, so that vector must outlive the pages and must not be reallocated.
 */
#include "layout.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <tuple>

namespace trellway {
namespace {

constexpr int kMaxSide = 2048;
constexpr int kMinSide = 256;
constexpr int kSideStep = 128;
constexpr int kMargin = 2;

using Drawings = std::vector<const Drawing*>;

// Drops the drawings in order, each where it comes to lie lowest; those that find no room stay in `waiting`.
Page FillPage(Drawings& waiting, int pageWidth) {
  Page page{.margin = kMargin};
  std::vector<int> skyline(pageWidth, 0);
  std::erase_if(waiting, [&](const Drawing* drawing) {
    const int width = drawing->pixelWidth + 2 * kMargin;
    const int height = drawing->pixelHeight + 2 * kMargin;
    int bestX = 0;
    // This start also stands for no room: if the drawing is wider than the page the loop never
    // runs, and the height test below fails.
    int bestY = kMaxSide;
    for (int x = 0; x + width <= pageWidth; ++x) {
      // On level ground, starting a column further right can never lie lower, so only the first
      // column of each level stretch is tried.
      if (x > 0 && skyline[x] == skyline[x - 1]) continue;
      const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + width);
      if (y < bestY) std::tie(bestX, bestY) = std::pair(x, y);
    }
    if (bestY + height > kMaxSide) return false;
    std::fill_n(skyline.begin() + bestX, width, bestY + height);
    page.placements.push_back({drawing, bestX + kMargin, bestY + kMargin});
    page.width = std::max(page.width, bestX + width);
    page.height = std::max(page.height, bestY + height);
    return true;
  });
  return page;
}

// The smallest page that takes all that is waiting, or else a full one.
Page NextPage(Drawings& waiting) {
  // FillPage shortens its list, so each width has to start from this copy.
  const Drawings all = waiting;
  Page best = FillPage(waiting, kMaxSide);
  // Nothing fitted on an empty page of full size, so the first drawing exceeds 2044 pixels on a
  // side. Past this point every page takes at least one drawing, which is what ends the loop in
  // LayOutPages.
  if (best.placements.empty()) throw std::runtime_error(waiting.front()->name + " is larger than an atlas page");
  for (int width = kMinSide; width < kMaxSide; width += kSideStep) {
    Drawings rest = all;
    Page page = FillPage(rest, width);
    // A narrower page counts only if it takes everything. It then beats a full-width page that
    // left some over, whatever its area, and otherwise has to be smaller.
    if (rest.empty() && (!waiting.empty() || page.width * page.height < best.width * best.height)) {
      best = std::move(page);
      waiting.clear();
    }
  }
  return best;
}

// There is no margin here, so a side may be the full 2048 pixels.
Page PageOfItsOwn(const Drawing& drawing) {
  if (std::max(drawing.pixelWidth, drawing.pixelHeight) > kMaxSide) {
    throw std::runtime_error(drawing.name + " is larger than an atlas page");
  }
  return {.name = drawing.name, .width = drawing.pixelWidth, .height = drawing.pixelHeight, .placements = {{&drawing}}};
}

}  // namespace

std::vector<Page> LayOutPages(const std::vector<Drawing>& drawings) {
  std::vector<Page> pages;
  std::map<std::string, Drawings> atlases;
  for (const Drawing& drawing : drawings) {
    if (drawing.atlas == kUnpackedAtlas) {
      pages.push_back(PageOfItsOwn(drawing));
    } else {
      atlases[drawing.atlas].push_back(&drawing);
    }
  }
  for (auto& [atlas, waiting] : atlases) {
    // The name settles ties in size, so the order does not depend on that of the input.
    std::ranges::sort(waiting, std::greater{}, [](const Drawing* drawing) {
      return std::tie(drawing->pixelHeight, drawing->pixelWidth, drawing->name);
    });
    for (int number = 1; !waiting.empty(); ++number) {
      pages.push_back(NextPage(waiting));
      pages.back().name = atlas + "-" + std::to_string(number);
    }
  }
  return pages;
}

}  // namespace trellway
