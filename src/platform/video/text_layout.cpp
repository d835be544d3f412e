#include "platform/video/text_layout.h"

#include <bit>
#include <charconv>
#include <limits>

namespace trellway {
namespace {

constexpr double kUnlimited = std::numeric_limits<double>::infinity();
constexpr double kLinePitch = 1.2;
constexpr double kShrinkStep = 0.94;
constexpr double kSmallestWrappedScale = 0.4;

constexpr std::string_view kSpanStart = "<color=";
constexpr std::string_view kSpanEnd = "</color>";
constexpr char32_t kReplacement = U'?';

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"red", Color::Hex(0xff0000)},
    {"green", Color::Hex(0x008000)},
    {"blue", Color::Hex(0x0000ff)},
    {"yellow", Color::Hex(0xffff00)},
    {"purple", Color::Hex(0x800080)},
    {"white", kWhite},
    {"black", kBlack},
};

// "#rrggbb", "#rrggbbaa" or a name.
std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, color] : kNamedColors) {
    if (text == name) return color;
  }
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  if (text.size() == 7) return Color::Hex(static_cast<int>(value));
  return Color::Hex(static_cast<int>(value >> 8), (value & 0xff) / 255.0);
}

// Takes a span's tag off the front of the text, if one is there.
bool TakeTag(std::string_view& text, std::optional<Color>& color) {
  if (text.starts_with(kSpanEnd)) {
    color.reset();
    text.remove_prefix(kSpanEnd.size());
    return true;
  }
  if (!text.starts_with(kSpanStart)) return false;
  const size_t close = text.find('>');
  if (close == std::string_view::npos) return false;
  color = ParseColor(text.substr(kSpanStart.size(), close - kSpanStart.size()));
  text.remove_prefix(close + 1);
  return true;
}

char32_t TakeUtf8(std::string_view& text) {
  const auto take = [&] {
    const auto byte = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    return byte;
  };
  const unsigned char lead = take();
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t code = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
    code = code << 6 | (take() & 0x3f);
  }
  return code;
}

// Chinese and Japanese have no blanks: a line may start with any kana or ideograph, though not with punctuation.
bool MayStartLine(char32_t previous, char32_t letter) {
  return previous == U' ' || (letter >= U'\u3041' && letter <= U'\u9fff' && letter != U'\u30fc');
}

// How much of the spare room goes before the text; both alignments count start, middle, end.
template <class Alignment>
double Share(Alignment alignment) {
  return static_cast<int>(alignment) / 2.0;
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, const Rect& box) {
  Decode(text);
  const auto limit = [](double extent) { return extent > 0 ? extent : kUnlimited; };
  Fit(style, {limit(box.Size().x - 2 * style.outlineWidth), limit(box.Size().y)});
  Place(style, box);
}

void TextLayout::Decode(std::string_view text) {
  letters.clear();
  std::optional<Color> color;
  while (!text.empty()) {
    if (text.front() == '<' && TakeTag(text, color)) continue;
    const char32_t code = TakeUtf8(text);
    if (!letters.empty()) letters.back().advance += fonts.Kerning(letters.back().code, code);
    letters.push_back({.code = code, .color = color, .advance = fonts.Advance(code)});
  }
}

bool TextLayout::BreakLines(double maxWidth) {
  lines.clear();
  bool wordsAreWhole = true;
  size_t begin = 0;
  size_t lastWord = 0;
  double width = 0;
  for (size_t i = 0; i < letters.size();) {
    const char32_t code = letters[i].code;
    if (i > begin && MayStartLine(letters[i - 1].code, code)) lastWord = i;
    width += letters[i].advance;
    if (code == U'\n') {
      ++i;
    } else if (width > maxWidth && code != U' ' && i > begin) {
      wordsAreWhole &= lastWord > begin;
      if (lastWord > begin) i = lastWord;
    } else {
      ++i;
      continue;
    }
    AddLine(std::exchange(begin, i), i);
    width = 0;
  }
  AddLine(begin, letters.size());
  return wordsAreWhole;
}

void TextLayout::AddLine(size_t begin, size_t end) {
  Line line{begin, end};
  double width = 0;
  for (size_t i = begin; i < end; ++i) {
    width += letters[i].advance;
    if (letters[i].code > U' ') line.width = width;
  }
  lines.push_back(line);
}

Vec2 TextLayout::Extent(const TextStyle& style) const {
  return Vec2{std::ranges::max(lines, {}, &Line::width).width, 1 + (LineCount() - 1) * kLinePitch * style.lineSpacing} *
         size;
}

void TextLayout::Fit(const TextStyle& style, const Vec2& room) {
  const auto fits = [&] { return BreakLines(style.wrap ? room.x / size : kUnlimited) && Extent(style).y <= room.y; };
  size = style.size;
  while (!fits() && style.wrap && style.shrinkToFit && size > style.size * kSmallestWrappedScale) size *= kShrinkStep;
  if (!style.shrinkToFit) return;
  const Vec2 extent = Extent(style);
  size *= std::min({1.0, room.x / extent.x, room.y / extent.y});
}

void TextLayout::Place(const TextStyle& style, const Rect& box) {
  const double top = box.max.y - (box.Size().y - Extent(style).y) * Share(style.verticalAlign);
  double baseline = top - (1 + kCapHeight) / 2 * size;  // Capitals sit in the middle of their em.
  for (const Line& line : lines) {
    double x = box.min.x + (box.Size().x - line.width * size) * Share(style.align);
    for (size_t i = line.begin; i < line.end; ++i) {
      letters[i].pen = {x, baseline};
      x += letters[i].advance * size;
    }
    baseline -= kLinePitch * style.lineSpacing * size;
  }
}

}  // namespace trellway
