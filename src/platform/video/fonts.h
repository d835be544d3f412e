// The game's typeface and its fallback: how wide letters are, and what they look like.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include <SDL_ttf.h>

#include "platform/video/sdl_handles.h"

namespace trellway {

class Fonts {
 public:
  struct Bitmap {
    SdlPtr<SDL_Surface> picture;  // White, with the letter in its alpha; null for a blank.
    SDL_Point pen{};              // Where on the baseline the letter starts.
  };

  explicit Fonts(std::filesystem::path folder);
  ~Fonts();

  // In ems. A letter that neither face has takes no room and is not drawn.
  double Advance(char32_t letter) { return Describe(letter).advance; }
  double Kerning(char32_t first, char32_t second);

  // The letter at that many pixels to the em, grown all round by `outline` pixels.
  Bitmap Rasterise(char32_t letter, int size, int outline);

 private:
  using FontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

  // Measuring and drawing use a handle each, because a change of size empties a handle's cache.
  struct Face {
    const char* file;
    bool opened = false;
    FontPtr measuring{nullptr, TTF_CloseFont};
    FontPtr drawing{nullptr, TTF_CloseFont};
  };

  struct Letter {
    Face* face = nullptr;
    double advance = 0;
  };

  const Letter& Describe(char32_t letter);
  bool Open(Face& face);

  std::filesystem::path folder;
  std::array<Face, 2> faces{{{"main.ttf"}, {"fallback.ttc"}}};
  std::unordered_map<char32_t, Letter> letters;
  std::unordered_map<std::uint64_t, double> kernings;
};

}  // namespace trellway
