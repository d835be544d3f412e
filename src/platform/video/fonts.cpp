/*
 * Chooses a typeface for each letter, shapes runs of letters with HarfBuzz and draws single glyphs
 * with FreeType. A caller splits its text by FaceOf and passes each run to Shape; the ids that
 * come back carry the face, so Rasterise needs nothing else to find the glyph. Faces are opened on
 * demand and the face found for a letter is remembered. The calls share one shaping buffer, one
 * stroker and the current size of each face, so they must not run at the same time.
 */
#include "platform/video/fonts.h"

#include <array>
#include <cstring>

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb.h>

#include "engine/diagnostics/failure.h"
#include "engine/diagnostics/log.h"

namespace trellway {
namespace {

// Latin first, then Cyrillic and Chinese, Arabic and Thai.
constexpr std::array kFaceFiles{"main.ttf", "fallback.ttc", "arabic.ttf", "thai.ttf"};
constexpr int kFaceShift = 24;
constexpr Fonts::GlyphId kIndexMask = (1U << kFaceShift) - 1;
// FreeType's lengths are in 64ths of a pixel.
constexpr int kSubpixels = 64;
constexpr std::uint8_t kInk = 255;

// `opened` says that opening was tried, not that it worked; after a failure both handles stay
// null.
struct Face {
  bool opened = false;
  FT_Face drawing = nullptr;
  hb_font_t* shaping = nullptr;
  double unitsPerEm = 1;
};

}  // namespace

struct Fonts::Library {
  std::filesystem::path folder;
  FT_Library freetype = nullptr;
  FT_Stroker stroker = nullptr;
  hb_buffer_t* buffer = hb_buffer_create();
  std::array<Face, kFaceFiles.size()> faces{};

  // If FreeType does not start, its handle stays null and Open reports each face as it is asked
  // for. Without a stroker, glyphs are drawn without their outline.
  explicit Library(std::filesystem::path folder) : folder(std::move(folder)) {
    if (FT_Init_FreeType(&freetype) == 0) FT_Stroker_New(freetype, &stroker);
  }

  ~Library() {
    // Faces and stroker go before the library that they were made from, since closing FreeType
    // frees what they rest on. HarfBuzz accepts null handles, FreeType's are tested first.
    for (Face& face : faces) {
      hb_font_destroy(face.shaping);
      if (face.drawing) FT_Done_Face(face.drawing);
    }
    hb_buffer_destroy(buffer);
    if (stroker) FT_Stroker_Done(stroker);
    if (freetype) FT_Done_FreeType(freetype);
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  // Opened on first use, so that a run that draws no text opens none.
  Face* Open(size_t index) {
    Face& face = faces[index];
    // Marked before the attempt, so a missing font is reported once and not for every letter.
    if (!std::exchange(face.opened, true)) {
      const auto file = folder / kFaceFiles[index];
      if (!freetype || FT_New_Face(freetype, file.c_str(), 0, &face.drawing) != 0) {
        face.drawing = nullptr;
        ReportFailure(fmt::format("cannot open the font {}", file.string()));
      } else {
        hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
        // Face 0 of the file, as for FreeType above: the glyph indices that HarfBuzz gives are
        // used to load glyphs from FreeType, so both must read the same face of a collection.
        hb_face_t* shaped = hb_face_create(blob, 0);
        face.unitsPerEm = hb_face_get_upem(shaped);
        face.shaping = hb_font_create(shaped);
        // With the scale set to the units of the em, positions come out in font units, and Shape
        // divides by the same number to get ems.
        hb_font_set_scale(face.shaping, static_cast<int>(face.unitsPerEm), static_cast<int>(face.unitsPerEm));
        // The font holds its own reference to the face, and the face to the blob, so these calls
        // give up only ours.
        hb_face_destroy(shaped);
        hb_blob_destroy(blob);
      }
    }
    return face.drawing ? &face : nullptr;
  }

  bool Draws(size_t index, char32_t letter) {
    const Face* face = Open(index);
    // Index 0 is the font's missing glyph.
    return face && FT_Get_Char_Index(face->drawing, letter) != 0;
  }
};

Fonts::Fonts(std::filesystem::path folder) : library(std::make_unique<Library>(std::move(folder))) {}

Fonts::~Fonts() = default;

int Fonts::FirstFaceOf(char32_t letter) {
  // The entry starts at -1 and stays so when no face has the letter, so the search and its warning
  // happen once per letter. Control characters keep -1 without a search.
  const auto [entry, isNew] = faceOfLetter.try_emplace(letter, -1);
  if (!isNew || letter < U' ') return entry->second;
  for (size_t index = 0; index < kFaceFiles.size(); ++index) {
    if (library->Draws(index, letter)) return entry->second = static_cast<int>(index);
  }
  LogWarning("no font draws U+{:04X}", static_cast<std::uint32_t>(letter));
  return entry->second;
}

int Fonts::FaceOf(char32_t letter, int previousFace) {
  const int own = FirstFaceOf(letter);
  if (previousFace < 0 || previousFace == own) return own;
  // Combining marks such as U+0301 have the inherited script. After a letter from face 3, such a
  // mark stays in face 3 if that face has it, even when face 0 has it too; in a run of its own it
  // could not be placed on its letter.
  const bool isMark = hb_unicode_script(hb_unicode_funcs_get_default(), letter) == HB_SCRIPT_INHERITED;
  return isMark && library->Draws(previousFace, letter) ? previousFace : own;
}

void Fonts::Shape(std::span<const char32_t> text, size_t begin, size_t end, int face, bool rightToLeft,
                  std::vector<Glyph>& glyphs) {
  const Face* shaper = face >= 0 ? library->Open(face) : nullptr;
  if (!shaper) {
    // Each letter still gets an entry with its cluster, but with no glyph and no advance.
    for (size_t i = begin; i < end; ++i) glyphs.push_back({.cluster = static_cast<std::uint32_t>(i)});
    return;
  }
  hb_buffer_t* buffer = library->buffer;
  hb_buffer_clear_contents(buffer);
  static_assert(sizeof(char32_t) == sizeof(std::uint32_t));
  // The whole text goes in with the run marked inside it, so letters beyond the run affect joining
  // and clusters count from the start of the text.
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                      static_cast<unsigned>(begin), static_cast<int>(end - begin));
  hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  // Fills in only what is still unset, here script and language; the direction set above stays.
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(shaper->shaping, buffer, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  const double em = shaper->unitsPerEm;
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, `codepoint` holds a glyph index. Index 37 of face 2 becomes 0x03000025, and
    // an advance of 600 units in an em of 1000 becomes 0.6.
    glyphs.push_back({.id = static_cast<GlyphId>(face + 1) << kFaceShift | (infos[i].codepoint & kIndexMask),
                      .cluster = infos[i].cluster,
                      .advance = positions[i].x_advance / em,
                      .offset = Vec2{positions[i].x_offset, positions[i].y_offset} / em});
  }
}

Fonts::Bitmap Fonts::Rasterise(GlyphId glyph, int size, int outline) {
  // kNoGlyph comes out as -1 here and gives an empty bitmap.
  const int index = static_cast<int>(glyph >> kFaceShift) - 1;
  const Face* face = index >= 0 && index < static_cast<int>(kFaceFiles.size()) ? library->Open(index) : nullptr;
  if (!face || FT_Set_Pixel_Sizes(face->drawing, 0, size) != 0 ||
      FT_Load_Glyph(face->drawing, glyph & kIndexMask, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  // A copy outside the face's slot, which the stroker and the renderer can then replace.
  FT_Glyph shape = nullptr;
  if (FT_Get_Glyph(face->drawing->glyph, &shape) != 0) return {};
  if (outline > 0 && library->stroker) {
    // The outer edge of the stroke is the glyph grown all round, filled, so that it can also serve as a shadow.
    FT_Stroker_Set(library->stroker, outline * kSubpixels, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&shape, library->stroker, false, true);
  }
  Bitmap bitmap;
  // On success the outline is freed and `shape` becomes the bitmap, which makes the cast below
  // valid. On failure `shape` is still the outline, so the release at the end fits both cases.
  if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
    const FT_Bitmap& ink = drawn->bitmap;
    const int width = static_cast<int>(ink.width);
    const int height = static_cast<int>(ink.rows);
    if (width > 0 && height > 0 && ink.pixel_mode == FT_PIXEL_MODE_GRAY) {
      // `left` and `top` place the bitmap from the pen; `pen` is the reverse, the pen seen from
      // the top left pixel. With left 2 and top 10 it is (-2, 10).
      bitmap = {BlankPicture(width, height), {-drawn->left, drawn->top}};
      for (int y = 0; y < height && bitmap.picture; ++y) {
        auto* row = static_cast<std::uint8_t*>(bitmap.picture->pixels) + y * bitmap.picture->pitch;
        for (int x = 0; x < width; ++x) {
          // Alpha is the last byte in memory, where AlphaAt in the glyph atlas reads it.
          const std::array<std::uint8_t, 4> pixel{kInk, kInk, kInk, ink.buffer[y * ink.pitch + x]};
          std::memcpy(row + x * pixel.size(), pixel.data(), pixel.size());
        }
      }
    }
  }
  FT_Done_Glyph(shape);
  return bitmap;
}

}  // namespace trellway
