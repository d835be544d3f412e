#include "platform/video/fonts.h"

#include <fmt/format.h>

#include "engine/diagnostics/failure.h"

namespace trellway {
namespace {

// Large, so that whole pixels measure finely enough.
constexpr int kMeasuringSize = 512;
constexpr char32_t kFirstBeyondAscii = 0x80;
constexpr SDL_Color kInk{255, 255, 255, 255};

}  // namespace

Fonts::Fonts(std::filesystem::path folder) : folder(std::move(folder)) { TTF_Init(); }

Fonts::~Fonts() {
  faces = {};
  TTF_Quit();
}

bool Fonts::Open(Face& face) {
  if (!std::exchange(face.opened, true)) {
    const auto file = folder / face.file;
    for (FontPtr* handle : {&face.measuring, &face.drawing}) {
      handle->reset(TTF_OpenFont(file.c_str(), kMeasuringSize));
      if (*handle) TTF_SetFontHinting(handle->get(), TTF_HINTING_NONE);
    }
    if (!face.drawing) ReportFailure(fmt::format("cannot open the font {}: {}", file.string(), TTF_GetError()));
  }
  return face.measuring && face.drawing;
}

const Fonts::Letter& Fonts::Describe(char32_t letter) {
  const auto [entry, isNew] = letters.try_emplace(letter);
  if (!isNew || letter < U' ') return entry->second;
  for (Face& face : faces) {
    if (!Open(face) || !TTF_GlyphIsProvided32(face.measuring.get(), letter)) continue;
    int advance = 0;
    TTF_GlyphMetrics32(face.measuring.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = {&face, static_cast<double>(advance) / kMeasuringSize};
    break;
  }
  return entry->second;
}

// The typeface keeps its kerning where only the shaper looks, so a pair is shaped with and without it.
double Fonts::Kerning(char32_t first, char32_t second) {
  if (first <= U' ' || second <= U' ' || first >= kFirstBeyondAscii || second >= kFirstBeyondAscii) return 0;
  const auto [entry, isNew] = kernings.try_emplace(std::uint64_t{first} << 32 | second);
  if (!isNew || !Open(faces.front())) return entry->second;
  const char pair[] = {static_cast<char>(first), static_cast<char>(second), '\0'};
  const auto width = [&, font = faces.front().measuring.get()](bool kerned) {
    int pixels = 0;
    TTF_SetFontKerning(font, kerned);
    TTF_SizeUTF8(font, pair, &pixels, nullptr);
    return static_cast<double>(pixels);
  };
  return entry->second = (width(true) - width(false)) / kMeasuringSize;
}

Fonts::Bitmap Fonts::Rasterise(char32_t letter, int size, int outline) {
  const Face* face = Describe(letter).face;
  if (!face) return {};
  TTF_Font* font = face->drawing.get();
  TTF_SetFontOutline(font, 0);
  TTF_SetFontSize(font, size);
  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(font, letter, &left, nullptr, nullptr, &top, nullptr);
  const SDL_Point pen{std::max(0, -left) + outline, std::max(TTF_FontAscent(font), top) + outline};
  SdlPtr<SDL_Surface> picture(TTF_RenderGlyph32_Blended(font, letter, kInk));

  if (picture && outline > 0) {
    // A stroke is hollow; the letter fills it, so that it can also serve as a shadow.
    TTF_SetFontOutline(font, outline);
    SdlPtr<SDL_Surface> stroke(TTF_RenderGlyph32_Blended(font, letter, kInk));
    SDL_Rect inside{outline, outline};
    SDL_BlitSurface(picture.get(), nullptr, stroke.get(), &inside);
    picture = std::move(stroke);
  }
  return {ToRgba(std::move(picture)), pen};
}

}  // namespace trellway
