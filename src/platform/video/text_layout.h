// Sets a text in its box: colour spans, shaping, direction, line breaks, wrapping, shrinking and alignment.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/draw/text_style.h"
#include "platform/video/fonts.h"

namespace trellway {

// Keeps its buffers from one text to the next, and what it has shaped, so that a steady frame allocates nothing.
class TextLayout {
 public:
  // In ems; a gradient runs from here down to the baseline.
  static constexpr double kCapHeight = 0.7;

  struct Letter {
    char32_t code = 0;  // The first of the letters that its glyph draws.
    Fonts::GlyphId glyph = Fonts::kNoGlyph;
    std::optional<Color> color;  // Of the span it is in.
    double advance = 0;          // In ems.
    Vec2 pen;                    // Where its glyph is drawn from, on the baseline, in the box's space.
  };

  // Letters [begin, end) of the text in reading order.
  struct Line {
    size_t begin = 0;
    size_t end = 0;
    size_t shownEnd = 0;  // Without trailing blanks.
    double width = 0;     // In ems, without trailing blanks.
    bool rightToLeft = false;
  };

  explicit TextLayout(Fonts& fonts) : fonts(fonts) {}

  void Set(std::string_view text, const TextStyle& style, const Rect& box);

  // Glyphs line by line, each line from left to right.
  std::span<const Letter> Letters() const { return letters; }
  std::span<const Line> Lines() const { return lines; }
  // The letters of the text in reading order, without its spans' tags.
  std::u32string_view Codes() const { return shaped->codes; }
  // Whether a line may start at that letter of `Codes()`.
  bool MayBreakBefore(size_t code) const { return shaped->breaks[code]; }
  int LineCount() const { return static_cast<int>(lines.size()); }
  // The em after shrinking.
  double Size() const { return size; }

 private:
  // Letters of one level of direction drawn by one face.
  struct Run {
    size_t begin = 0;
    size_t end = 0;
    size_t firstGlyph = 0;
    size_t endGlyph = 0;
    int level = 0;  // Odd from right to left.
  };
  struct Paragraph {
    size_t begin = 0;
    size_t end = 0;
    bool rightToLeft = false;
  };
  struct Shaped {
    std::u32string codes;
    std::vector<std::optional<Color>> colors;
    std::vector<double> advances;  // Of each cluster, on its first letter; in ems.
    std::vector<bool> breaks;
    std::vector<Paragraph> paragraphs;
    std::vector<Run> runs;
    std::vector<Fonts::Glyph> glyphs;
  };
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };

  const Shaped& Shape(std::string_view text);
  void Decode(std::string_view text, Shaped& into) const;
  static void FindBreaks(Shaped& into);
  void ShapeParagraph(Shaped& into, const Paragraph& paragraph, std::span<const std::uint8_t> levels);
  // Returns false when a word had to be cut.
  bool BreakLines(double maxWidth);
  void AddLine(size_t begin, size_t end);
  void Fit(const TextStyle& style, const Vec2& room);
  Vec2 Extent(const TextStyle& style) const;
  void Place(const TextStyle& style, const Rect& box);
  void PlaceLine(const Line& line, double left, double baseline);

  Fonts& fonts;
  std::unordered_map<std::string, Shaped, TextHash, std::equal_to<>> shapedTexts;
  Shaped nothing;
  const Shaped* shaped = &nothing;
  std::vector<Letter> letters;
  std::vector<Line> lines;
  std::vector<const Run*> visualRuns;
  double size = 0;
};

}  // namespace trellway
