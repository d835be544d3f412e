// The game's typefaces, tried in turn for each letter: how a run of letters is shaped into glyphs, and what a glyph
// looks like.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/math.h"
#include "platform/video/sdl_handles.h"

namespace trellway {

class Fonts {
 public:
  // The face's number plus one in the top byte, the glyph's index in that face below it.
  using GlyphId = std::uint32_t;
  // Where no face draws the letter: it takes no room and is not drawn.
  static constexpr GlyphId kNoGlyph = 0;

  struct Bitmap {
    SdlPtr<SDL_Surface> picture;  // White, with the glyph in its alpha; null for a blank.
    SDL_Point pen{};              // Where on the baseline the glyph starts.
  };

  struct Glyph {
    GlyphId id = kNoGlyph;
    std::uint32_t cluster = 0;  // The first of the letters that it draws, counted in the whole text.
    double advance = 0;         // In ems.
    Vec2 offset;                // From the pen, in ems with y up.
  };

  explicit Fonts(std::filesystem::path folder);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // The face that draws the letter, or -1. A mark stays in the face of the letter that it sits on.
  int FaceOf(char32_t letter, int previousFace);

  // Appends the glyphs of `text[begin, end)` in that face, from left to right whatever the direction; the letters
  // around them are the context that joins them.
  void Shape(std::span<const char32_t> text, size_t begin, size_t end, int face, bool rightToLeft,
             std::vector<Glyph>& glyphs);

  // The glyph at that many pixels to the em, grown all round by `outline` pixels.
  Bitmap Rasterise(GlyphId glyph, int size, int outline);

 private:
  struct Library;

  int FirstFaceOf(char32_t letter);

  std::unique_ptr<Library> library;
  std::unordered_map<char32_t, int> faceOfLetter;
};

}  // namespace trellway
