/*
 * Turns a string with colour tags into placed glyphs, in three stages that Set runs in order.
 * Shape decodes the text, finds where lines may break and shapes it, all in ems and free of style,
 * so that its result is cached by the text alone. Fit breaks that into lines and picks the size,
 * breaking again whenever a smaller size gives more room. Place then orders each line's runs for
 * the eye and sets the pens, with y growing upwards. Positions in the text are indices into the
 * decoded letters, which codes, colors, breaks and advances share.
 */
#include "platform/video/text_layout.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <limits>
#include <memory>

#include <fribidi.h>
#include <thai/thbrk.h>
#include <thai/thwbrk.h>

namespace trellway {
namespace {

constexpr double kUnlimited = std::numeric_limits<double>::infinity();
constexpr double kLinePitch = 1.2;
// Fifteen steps at most: 0.94 to the 14th is about 0.42, still above the smallest scale, and the
// 15th ends near 0.395.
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
  // Parsing stops at the first character that is no hex digit, so anything short of the end means
  // a malformed colour.
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  if (text.size() == 7) return Color::Hex(static_cast<int>(value));
  // The last two digits are the alpha: "#ff000080" gives ff0000 at 128 / 255, about half.
  return Color::Hex(static_cast<int>(value >> 8), (value & 0xff) / 255.0);
}

// Takes a span's tag off the front of the text, if one is there.
bool TakeTag(std::string_view& text, std::optional<Color>& color) {
  if (text.starts_with(kSpanEnd)) {
    // Spans do not nest: an end tag goes back to no colour, not to that of an outer span.
    color.reset();
    text.remove_prefix(kSpanEnd.size());
    return true;
  }
  if (!text.starts_with(kSpanStart)) return false;
  const size_t close = text.find('>');
  if (close == std::string_view::npos) return false;
  // An unknown colour still takes the tag off the text, and leaves the span without a colour of
  // its own.
  color = ParseColor(text.substr(kSpanStart.size(), close - kSpanStart.size()));
  text.remove_prefix(close + 1);
  return true;
}

// The text must not be empty. A broken sequence gives one replacement, and the byte that broke it
// stays to be read as the next letter. For C3 A9 the lead has two leading ones and leaves 3, and 3
// << 6 | 0x29 is E9.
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
  // Ideographic commas and stops lie below this range and full-width punctuation above it, so
  // neither starts a line.
  return previous == U' ' || (letter >= U'\u3041' && letter <= U'\u9fff' && letter != U'\u30fc');
}

bool IsThai(char32_t letter) { return letter >= U'\u0e00' && letter <= U'\u0e7f'; }

// Thai has no blanks between words either, and its words are found in a dictionary. None when it is missing.
ThBrk* ThaiWords() {
  // Loaded at the first call and kept; a failed load is kept too, and not tried again.
  static const std::unique_ptr<ThBrk, void (*)(ThBrk*)> words(th_brk_new(nullptr), [](ThBrk* brk) {
    if (brk) th_brk_delete(brk);
  });
  return words.get();
}

// How much of the spare room goes before the text; both alignments count start, middle, end.
template <class Alignment>
double Share(Alignment alignment) {
  return static_cast<int>(alignment) / 2.0;
}

// Texts shaped and kept at once, beyond which they are shaped afresh.
constexpr size_t kMostShapedTexts = 2048;

}  // namespace

// The order matters: Fit reads shaped, and Place reads the lines and size that Fit leaves.
void TextLayout::Set(std::string_view text, const TextStyle& style, const Rect& box) {
  shaped = &Shape(text);
  // An extent of zero or less sets no limit on that axis. The outline takes its width on both
  // sides: a box 100 wide with an outline of 3 leaves 94.
  const auto limit = [](double extent) { return extent > 0 ? extent : kUnlimited; };
  Fit(style, {limit(box.Size().x - 2 * style.outlineWidth), limit(box.Size().y)});
  Place(style, box);
}

const TextLayout::Shaped& TextLayout::Shape(std::string_view text) {
  if (const auto found = shapedTexts.find(text); found != shapedTexts.end()) return found->second;
  // This ends every reference that Shape gave out before, so Set takes a new one each time.
  if (shapedTexts.size() >= kMostShapedTexts) shapedTexts.clear();
  Shaped& into = shapedTexts[std::string(text)];
  Decode(text, into);
  FindBreaks(into);

  const std::u32string& codes = into.codes;
  std::vector<FriBidiCharType> types(codes.size());
  std::vector<FriBidiBracketType> brackets(codes.size());
  std::vector<FriBidiLevel> levels(codes.size());
  // The <= gives an empty text, or the end of one after a last newline, its own empty paragraph:
  // "a\n" gives 0 to 1 and 2 to 2.
  for (size_t begin = 0; begin <= codes.size();) {
    const size_t end = std::min(codes.find(U'\n', begin), codes.size());
    const auto length = static_cast<FriBidiStrIndex>(end - begin);
    const auto* letters = reinterpret_cast<const FriBidiChar*>(codes.data() + begin);
    FriBidiCharType* type = types.data() + begin;
    FriBidiLevel* level = levels.data() + begin;
    fribidi_get_bidi_types(letters, length, type);
    fribidi_get_bracket_types(letters, length, type, brackets.data() + begin);
    // Leaves the direction to the paragraph's own letters; the call below writes back the one it
    // found.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    // Zero means failure, and the paragraph then reads plainly from left to right.
    if (fribidi_get_par_embedding_levels_ex(type, brackets.data() + begin, length, &direction, level) == 0) {
      std::fill(level, level + length, 0);
      direction = FRIBIDI_PAR_LTR;
    }
    into.paragraphs.push_back({begin, end, direction == FRIBIDI_PAR_RTL});
    ShapeParagraph(into, into.paragraphs.back(),
                   {reinterpret_cast<const std::uint8_t*>(levels.data()) + begin, static_cast<size_t>(length)});
    begin = end + 1;
  }
  into.advances.assign(codes.size(), 0);
  // Several glyphs of one letter add up; where letters merge into one glyph, the letter it is
  // filed under has the whole advance and the others 0.
  for (const Fonts::Glyph& glyph : into.glyphs) into.advances[glyph.cluster] += glyph.advance;
  return into;
}

void TextLayout::Decode(std::string_view text, Shaped& into) const {
  std::optional<Color> color;
  while (!text.empty()) {
    // A '<' that opens no known tag falls through and is shown as a letter.
    if (text.front() == '<' && TakeTag(text, color)) continue;
    into.codes.push_back(TakeUtf8(text));
    into.colors.push_back(color);
  }
}

void TextLayout::FindBreaks(Shaped& into) {
  const std::u32string& codes = into.codes;
  into.breaks.assign(codes.size(), false);
  for (size_t i = 1; i < codes.size(); ++i) into.breaks[i] = MayStartLine(codes[i - 1], codes[i]);
  // The dictionary takes room, so it is read only once a text has Thai in it.
  for (size_t begin = 0; begin < codes.size();) {
    if (!IsThai(codes[begin])) {
      ++begin;
      continue;
    }
    ThBrk* words = ThaiWords();
    // Without the dictionary Thai still breaks after blanks, as set above.
    if (!words) break;
    const size_t end = std::find_if_not(codes.begin() + begin, codes.end(), IsThai) - codes.begin();
    const std::wstring thai(codes.begin() + begin, codes.begin() + end);
    std::vector<int> starts(thai.size());
    const int count = th_brk_wc_find_breaks(words, thai.c_str(), starts.data(), starts.size());
    // The dictionary counts from the start of the Thai stretch: a word at 3 in a stretch that
    // begins at 5 marks letter 8.
    for (int i = 0; i < count; ++i) into.breaks[begin + starts[i]] = true;
    begin = end;
  }
}

// Splits the paragraph where the face or the direction changes, and shapes each piece in the context of the whole.
void TextLayout::ShapeParagraph(Shaped& into, const Paragraph& paragraph, std::span<const std::uint8_t> levels) {
  int face = -1;
  for (size_t i = paragraph.begin; i < paragraph.end; ++i) {
    const int letterFace = fonts.FaceOf(into.codes[i], face);
    const int level = levels[i - paragraph.begin];
    // Testing for the first letter comes first, so that runs.back() is never asked of an empty
    // list and no run crosses paragraphs.
    if (i == paragraph.begin || letterFace != face || level != into.runs.back().level) {
      into.runs.push_back({.begin = i, .end = i, .level = level});
    }
    face = letterFace;
    into.runs.back().end = i + 1;
    // Looks one letter ahead, so that a run is shaped once, when its last letter is in.
    if (i + 1 < paragraph.end && fonts.FaceOf(into.codes[i + 1], face) == face &&
        levels[i + 1 - paragraph.begin] == level) {
      continue;
    }
    Run& run = into.runs.back();
    run.firstGlyph = into.glyphs.size();
    // Odd levels read from right to left.
    fonts.Shape(into.codes, run.begin, run.end, face, run.level % 2 == 1, into.glyphs);
    run.endGlyph = into.glyphs.size();
  }
}

// Fills each line as far as it goes, with maxWidth in ems like the advances. False when some word
// had to be split. With letters 1 wide and a limit of 5, "abc defg" overflows at 'e', goes back to
// 'd' and gives "abc " and "defg".
bool TextLayout::BreakLines(double maxWidth) {
  lines.clear();
  const std::u32string& codes = shaped->codes;
  bool wordsAreWhole = true;
  size_t begin = 0;
  size_t lastWord = 0;
  double width = 0;
  for (size_t i = 0; i < codes.size();) {
    const char32_t code = codes[i];
    if (i > begin && shaped->breaks[i]) lastWord = i;
    width += shaped->advances[i];
    if (code == U'\n') {
      ++i;
    } else if (width > maxWidth && code != U' ' && i > begin) {
      // With no break since the line began, the line ends in mid-word, before this letter. As i >
      // begin, each line takes at least one letter, and the loop always moves on. Blanks may hang
      // over the limit.
      wordsAreWhole &= lastWord > begin;
      if (lastWord > begin) i = lastWord;
    } else {
      ++i;
      continue;
    }
    AddLine(std::exchange(begin, i), i);
    width = 0;
  }
  // Added even when empty, so there is always a line for Extent to measure.
  AddLine(begin, codes.size());
  return wordsAreWhole;
}

// The width ends at the last visible letter, so trailing blanks and the newline do not shift an
// aligned line.
void TextLayout::AddLine(size_t begin, size_t end) {
  Line line{.begin = begin, .end = end, .shownEnd = begin};
  double width = 0;
  for (size_t i = begin; i < end; ++i) {
    width += shaped->advances[i];
    if (shaped->codes[i] > U' ') {
      line.width = width;
      line.shownEnd = i + 1;
    }
  }
  for (const Paragraph& paragraph : shaped->paragraphs) {
    // The end counts as inside, so that a line holding only a newline finds its paragraph; the
    // next one begins past it.
    if (begin >= paragraph.begin && begin <= paragraph.end) line.rightToLeft = paragraph.rightToLeft;
  }
  lines.push_back(line);
}

// The first line is one em high and each further one adds a pitch: three lines of size 10 at a
// spacing of 1 are (1 + 2 * 1.2) * 10 = 34 high.
Vec2 TextLayout::Extent(const TextStyle& style) const {
  return Vec2{std::ranges::max(lines, {}, &Line::width).width, 1 + (LineCount() - 1) * kLinePitch * style.lineSpacing} *
         size;
}

// Wrapped text shrinks step by step until its words stay whole and its height fits. The loop calls
// fits() before its other tests, so the lines are always broken for the size it ends with.
void TextLayout::Fit(const TextStyle& style, const Vec2& room) {
  const auto fits = [&] { return BreakLines(style.wrap ? room.x / size : kUnlimited) && Extent(style).y <= room.y; };
  size = style.size;
  while (!fits() && style.wrap && style.shrinkToFit && size > style.size * kSmallestWrappedScale) size *= kShrinkStep;
  if (!style.shrinkToFit) return;
  const Vec2 extent = Extent(style);
  // What still sticks out is scaled down with its line breaks kept, and nothing is enlarged: 200
  // by 30 in a room of 150 by 60 takes 0.75.
  size *= std::min({1.0, room.x / extent.x, room.y / extent.y});
}

void TextLayout::Place(const TextStyle& style, const Rect& box) {
  letters.clear();
  // Text higher than its box makes the spare room negative, and spills over by its alignment,
  // evenly on both sides when centred.
  const double top = box.max.y - (box.Size().y - Extent(style).y) * Share(style.verticalAlign);
  double baseline = top - (1 + kCapHeight) / 2 * size;  // Capitals sit in the middle of their em.
  for (const Line& line : lines) {
    // A text that reads from the right starts at the right.
    const double before = line.rightToLeft ? 1 - Share(style.align) : Share(style.align);
    PlaceLine(line, box.min.x + (box.Size().x - line.width * size) * before, baseline);
    baseline -= kLinePitch * style.lineSpacing * size;
  }
}

void TextLayout::PlaceLine(const Line& line, double left, double baseline) {
  visualRuns.clear();
  int deepest = 0;
  int shallowest = std::numeric_limits<int>::max();
  for (const Run& run : shaped->runs) {
    // Runs keep the order of the text here; those with only trailing blanks stay out.
    if (run.end <= line.begin || run.begin >= line.shownEnd) continue;
    visualRuns.push_back(&run);
    deepest = std::max(deepest, run.level);
    shallowest = std::min(shallowest, run.level);
  }
  // From the deepest level to the lowest odd one, each stretch of runs at that level or deeper turns round.
  for (int level = deepest; level >= (shallowest | 1); --level) {
    for (auto stretch = visualRuns.begin(); stretch != visualRuns.end();) {
      const auto isDeep = [level](const Run* run) { return run->level >= level; };
      stretch = std::find_if(stretch, visualRuns.end(), isDeep);
      const auto after = std::find_if_not(stretch, visualRuns.end(), isDeep);
      std::reverse(stretch, after);
      stretch = after;
    }
  }
  double x = left;
  for (const Run* run : visualRuns) {
    for (size_t i = run->firstGlyph; i < run->endGlyph; ++i) {
      const Fonts::Glyph& glyph = shaped->glyphs[i];
      // A run may span several lines, and each line picks out its own glyphs, which already stand
      // from left to right within the run.
      if (glyph.cluster < line.begin || glyph.cluster >= line.shownEnd) continue;
      letters.push_back({.code = shaped->codes[glyph.cluster],
                         .glyph = glyph.id,
                         .color = shaped->colors[glyph.cluster],
                         .advance = glyph.advance,
                         .pen = Vec2{x, baseline} + glyph.offset * size});
      x += glyph.advance * size;
    }
  }
}

}  // namespace trellway
