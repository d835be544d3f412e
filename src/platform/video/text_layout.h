// Sets a text in its box: colour spans, line breaks, wrapping, shrinking and alignment.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/draw/text_style.h"
#include "platform/video/fonts.h"

namespace trellway {

// Keeps its buffers from one text to the next, so that a steady frame allocates nothing.
class TextLayout {
 public:
  // In ems; a gradient runs from here down to the baseline.
  static constexpr double kCapHeight = 0.7;

  struct Letter {
    char32_t code = 0;
    std::optional<Color> color;  // Of the span it is in.
    double advance = 0;          // In ems, with the kerning towards the next letter.
    Vec2 pen;                    // On the baseline, in the box's space.
  };

  explicit TextLayout(Fonts& fonts) : fonts(fonts) {}

  void Set(std::string_view text, const TextStyle& style, const Rect& box);

  std::span<const Letter> Letters() const { return letters; }
  int LineCount() const { return static_cast<int>(lines.size()); }
  // The em after shrinking.
  double Size() const { return size; }

 private:
  struct Line {
    size_t begin = 0;
    size_t end = 0;
    double width = 0;  // In ems, without trailing blanks.
  };

  void Decode(std::string_view text);
  // Returns false when a word had to be cut.
  bool BreakLines(double maxWidth);
  void AddLine(size_t begin, size_t end);
  void Fit(const TextStyle& style, const Vec2& room);
  Vec2 Extent(const TextStyle& style) const;
  void Place(const TextStyle& style, const Rect& box);

  Fonts& fonts;
  std::vector<Letter> letters;
  std::vector<Line> lines;
  double size = 0;
};

}  // namespace trellway
