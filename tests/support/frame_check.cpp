#include "support/frame_check.h"

#include <algorithm>
#include <optional>
#include <regex>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/draw/draw_list.h"
#include "platform/settings.h"
#include "platform/video/fonts.h"
#include "platform/video/text_layout.h"

namespace trellway {
namespace {

// How far ink may stray before a player would see it, in screen units.
constexpr double kSlack = 2;
// Below this em, in screen units, a text shrunk to fit is too small to read.
constexpr double kSmallestReadableEm = 14;
// How far a letter reaches above and below the baseline, in ems.
double AscentOf(char32_t letter) {
  constexpr std::u32string_view kShort = U"acemnorsuvwxz";
  return kShort.find(letter) != std::u32string_view::npos ? 0.5 : 0.72;
}
double DescentOf(char32_t letter) {
  constexpr std::u32string_view kLong = U"gjpqy,;()[]";
  return kLong.find(letter) != std::u32string_view::npos ? 0.2 : 0;
}
// A cover at least this opaque hides what lies under it; a veil over the whole screen sets a popup apart.
constexpr double kOpaque = 0.9;
constexpr double kVeil = 0.5;

struct SetText {
  size_t item = 0;
  std::string text;
  Rect ink;  // On the screen.
};

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }
Rect Grown(const Rect& rect, double by) { return {rect.min - Vec2(by), rect.max + Vec2(by)}; }
bool Within(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

// A caption left as it was typed into the template, or a key that found no text.
bool LooksUnfilled(const std::string& text) {
  static const std::regex kUnfilled(R"(^\s*$|\{\d\}|%[ds]|^[A-Z0-9]+(_[A-Z0-9]+)+$|^(New )?Text$|TODO|Lorem|\?\?\?)");
  return std::regex_search(text, kUnfilled);
}

bool IsThai(char32_t letter) { return letter >= U'\u0e00' && letter <= U'\u0e7f'; }
bool IsArabic(char32_t letter) {
  return (letter >= U'\u0600' && letter <= U'\u06ff') || (letter >= U'\ufb50' && letter <= U'\ufeff');
}
// The size at which a glyph's ink is measured.
constexpr int kInkPixels = 64;

// Latin and Arabic words break at blanks; kana and ideographs anywhere.
bool MayBreakBefore(char32_t previous, char32_t letter) {
  const auto isWide = [](char32_t code) { return code >= U'\u3000' && code <= U'\u9fff'; };
  return previous == U' ' || previous == U'\n' || isWide(letter) || isWide(previous);
}

class Looker {
 public:
  explicit Looker(const DrawList& frame) : frame(frame), screen{{0, 0}, frame.screenSize} {}

  std::vector<std::string> Look() {
    for (size_t i = 0; i < frame.items.size(); ++i) {
      if (const auto* text = std::get_if<DrawText>(&frame.items[i].shape)) LookAt(i, *text);
    }
    LookForOverlaps();
    return faults;
  }

 private:
  void LookAt(size_t item, const DrawText& text) {
    const TextStyle& style = *text.style;
    if (style.size <= 0 || text.alpha <= 0) return;
    const std::string words(text.text);
    const auto fault = [&](std::string_view what) { faults.push_back(fmt::format("\"{}\" {}", words, what)); };
    if (LooksUnfilled(words)) fault("looks like a caption never filled in");

    layout.Set(text.text, style, text.box);
    const double em = layout.Size();
    const double scale = std::sqrt(std::abs(text.toScreen.Determinant()));
    if (em < style.size && em * scale < kSmallestReadableEm) {
      fault(fmt::format("is squeezed to {:.0f} units to fit its box", em * scale));
    }

    for (const TextLayout::Line& line : layout.Lines()) {
      const std::u32string_view codes = layout.Codes();
      if (line.begin == 0 || line.begin >= codes.size() || codes[line.begin - 1] == U'\n') continue;
      const char32_t previous = codes[line.begin - 1];
      const char32_t letter = codes[line.begin];
      // Thai words are found in a dictionary, which the layout's is.
      const bool isThai = IsThai(previous) && IsThai(letter) && layout.MayBreakBefore(line.begin);
      if (!isThai && !MayBreakBefore(previous, letter)) {
        fault("has a word cut in two");
        break;
      }
    }

    std::optional<Rect> ink;
    bool isAllDrawn = true;
    for (const TextLayout::Letter& letter : layout.Letters()) {
      if (letter.code <= U' ') continue;
      isAllDrawn &= letter.glyph != Fonts::kNoGlyph;
      const std::optional<Rect> own = InkOf(letter, em);
      if (own) ink = ink ? Union(*ink, *own) : *own;
    }
    if (!isAllDrawn) fault("has letters that no font draws");
    if (!ink) return;
    const bool hasBox = !text.box.IsEmpty();
    if (hasBox && !style.shrinkToFit && !Within(*ink, Grown(text.box, kSlack))) fault("runs out of its box");
    const Rect onScreen = text.toScreen.Bounds(*ink);
    if (!Within(onScreen, Grown(screen, kSlack))) fault("runs off the screen");
    set.push_back({item, words, onScreen});
  }

  // Latin and Chinese from the shape of each letter; Arabic and Thai, whose marks stack above and below their letters,
  // from the glyph's own ink.
  std::optional<Rect> InkOf(const TextLayout::Letter& letter, double em) {
    if (!IsThai(letter.code) && !IsArabic(letter.code)) {
      if (letter.advance <= 0) return std::nullopt;
      return Rect{letter.pen + Vec2{0, -DescentOf(letter.code) * em},
                  letter.pen + Vec2{letter.advance * em, AscentOf(letter.code) * em}};
    }
    auto [found, isNew] = glyphInk.try_emplace(letter.glyph);
    if (isNew) {
      const Fonts::Bitmap bitmap = fonts.Rasterise(letter.glyph, kInkPixels, 0);
      if (bitmap.picture) {
        const Vec2 topLeft{-bitmap.pen.x, bitmap.pen.y};
        found->second = Rect{topLeft - Vec2{0, bitmap.picture->h}, topLeft + Vec2{bitmap.picture->w, 0}};
      }
    }
    if (!found->second) return std::nullopt;
    return Rect{letter.pen + found->second->min * (em / kInkPixels),
                letter.pen + found->second->max * (em / kInkPixels)};
  }

  // Whether something opaque drawn between the two items covers this area.
  bool Covered(size_t below, size_t above, const Rect& area) const {
    for (size_t i = below + 1; i < above; ++i) {
      const auto* quad = std::get_if<DrawQuad>(&frame.items[i].shape);
      if (!quad || quad->blend != Blend::Alpha) continue;
      Rect bounds{Vec2(HUGE_VAL), Vec2(-HUGE_VAL)};
      double alpha = 1;
      for (const DrawVertex& corner : quad->corners) {
        bounds = Union(bounds, {corner.position, corner.position});
        alpha = std::min(alpha, static_cast<double>(corner.color.a));
      }
      const Rect seen = bounds.Intersection(frame.items[i].clip);
      if ((alpha >= kOpaque && Within(area, seen)) || (alpha >= kVeil && Within(screen, Grown(seen, kSlack)))) {
        return true;
      }
    }
    return false;
  }

  void LookForOverlaps() {
    for (size_t a = 0; a < set.size(); ++a) {
      for (size_t b = a + 1; b < set.size(); ++b) {
        if (set[a].text == set[b].text) continue;  // A shadow or an echo of itself.
        const Rect both = Grown(set[a].ink.Intersection(set[b].ink), -kSlack);
        if (both.IsEmpty() || Covered(set[a].item, set[b].item, both)) continue;
        faults.push_back(fmt::format("\"{}\" and \"{}\" are drawn over each other", set[a].text, set[b].text));
      }
    }
  }

  const DrawList& frame;
  const Rect screen;
  Fonts fonts{GetSettings().assetDir / "fonts"};
  TextLayout layout{fonts};
  std::unordered_map<Fonts::GlyphId, std::optional<Rect>> glyphInk;
  std::vector<SetText> set;
  std::vector<std::string> faults;
};

}  // namespace

std::vector<std::string> FaultsInFrame(const DrawList& frame) { return Looker(frame).Look(); }

}  // namespace trellway
