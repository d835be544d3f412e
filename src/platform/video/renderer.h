// Turns a draw list into as few batches of textured quads as its order allows, and redraws only the parts of the screen
// that changed since the last frame when the target keeps its pixels. Where one item keeps changing under others that
// do not, what lies below it is kept in an under-layer of the target, so that only it and what lies over it is redrawn.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/draw/draw_list.h"
#include "platform/video/glyph_atlas.h"
#include "platform/video/text_layout.h"
#include "platform/video/texture_cache.h"
#include "platform/video/turned_pictures.h"

namespace trellway {

// From screen units, y up, to the pixels of an area in whose middle the screen is shown as large as it fits, y down.
Affine Letterbox(const Vec2& screenSize, const Vec2& areaSize);

class Renderer {
 public:
  // The side of the square tiles, in pixels, by which changes are found.
  static constexpr int kTileSize = 32;

  Renderer(RenderTarget& target, const std::filesystem::path& assetDir);

  // Draws what changed since the last frame and shows it. Returns the areas redrawn, in pixels: none when nothing
  // changed, and then nothing is drawn or shown.
  std::span<const SDL_Rect> Draw(const DrawList& list);
  // The next frame is drawn whole, as when the target lost what it showed.
  void DrawWholeNext() { wholeNext = true; }

  size_t SpriteBytes() const { return textures.Bytes() + turned.Bytes(); }

 private:
  // One pass over a text's letters: its shadow, its outline, both painted in their own colours, or the letters in
  // theirs.
  struct TextPass {
    int outline = 0;
    Vec2 offset;
    std::optional<Color> color;
    const GlyphAtlas::Edging* edging = nullptr;
  };

  // How an area of the screen is redrawn: from what lies under its items, or from the under-layer, which holds what
  // lies below item `from` there; or, in the under-layer, items `from` to `to` over what it holds or over black.
  struct AreaKey {
    enum Way : std::uint8_t { Unchanged, Whole, OverUnder, IntoUnder } way = Unchanged;
    std::uint32_t from = 0;
    std::uint32_t to = 0;
    bool clear = false;
    bool operator==(const AreaKey&) const = default;
  };
  struct Area {
    SDL_Rect pixels;
    AreaKey key;
    // When redrawn over the under-layer, the highest item that it holds in any of the area's tiles.
    std::uint32_t heldTop = 0;
  };

  // Where an item may change pixels, and a hash of all that decides which, for each item of the list.
  void Survey(const DrawList& list);
  void FindDamage();
  // How each tile is redrawn, and what the under-layer takes first.
  void PlanTiles();
  // Redrawn from the under-layer over its first `below` layers, or from under its items when there are none.
  void RedrawOverUnder(std::size_t tile, std::uint32_t below);
  // Redrawn from what the under-layer holds already, which takes nothing this frame.
  void LeaveUnfilled(std::size_t tile);
  // Calls `ofTile(index)` for each tile of an area of whole tiles.
  template <class OfTile>
  void ForEachTileOf(const SDL_Rect& area, OfTile ofTile) const;
  // Calls `ofTile(tile, pixels)` for each tile that an area touches, with the tile's pixels on the screen.
  template <class OfTile>
  void ForEachTileAround(const SDL_Rect& area, const SDL_Rect& whole, OfTile ofTile);
  AreaKey IntoUnderKey(std::size_t tile) const;
  // The highest item that the under-layer holds in a tile redrawn over it, once it took this frame's fill.
  std::uint32_t HeldTopOf(std::size_t tile) const;
  // Rectangles of tiles with equal keys: runs along each row, joined with the run above where they line up.
  template <class KeyOf>
  void CollectAreas(KeyOf keyOf, std::vector<Area>& into);
  // Fewer areas than this are joined only where that saves; more are joined until they are no more, and the under-layer
  // takes at most this many a frame.
  static constexpr std::size_t kMostAreas = 32;
  static void JoinAreas(std::vector<Area>& joined, const SDL_Rect& whole);
  // Whether the areas redrawn from under their items come to over three quarters of the screen.
  static bool MostlyRedrawnWhole(std::span<const Area> areas, const SDL_Rect& whole);
  // The last item that hides all of an area, from which it is drawn; none when it is cleared first.
  std::optional<std::size_t> LastHiding(const SDL_Rect& area) const;
  void DrawItems(const DrawList& list, const SDL_Rect& area, std::size_t first, std::size_t end);
  void Draw(const DrawQuad& quad);
  // Draws a whole sprite that keeps turning from its picture at this angle, if it has one; false when it does not.
  bool DrawTurned(const DrawQuad& quad, const TextureCache::Entry& page);
  // Draws only the part of a whole sprite where it has pixels, when that saves enough; false when it does not.
  bool DrawShape(const DrawQuad& quad, const Affine& toTexture, const TextureCache::Footprint& footprint);
  void Draw(const DrawText& text);
  // In pixels, around all the letters' quads; none when it has none.
  std::optional<Rect> LettersBounds(const DrawText& text);
  // Calls `letter(texture, pixels, uvs, colors)` for each letter quad of the text, in drawing order.
  template <class Letter>
  void ForEachLetter(const DrawText& text, Letter letter);
  template <class Letter>
  void ForEachLetter(const DrawText& text, int rasterSize, const TextPass& pass, Letter& letter);
  void AddVertex(const Vec2& pixel, const Vec2& uv, const Color& color, Blend blend = Blend::Alpha);
  void SetClip(const Rect& rect, const SDL_Rect& pixels);
  void SetTexture(const Texture* next, bool nextOpaque);
  void Flush();

  RenderTarget& target;
  TextureCache textures;
  Fonts fonts;
  GlyphAtlas glyphs{target, fonts};
  TurnedPictures turned{target, textures};
  TextLayout layout{fonts};

  Affine toPixels;
  int releaseRequests = 0;

  std::vector<SDL_Vertex> batch;
  const Texture* texture = nullptr;
  bool opaque = false;
  Rect clip;
  SDL_Rect scissor{};
  SDL_Rect itemArea{};  // Of the item being drawn, all that it may draw.

  struct Footprint {
    SDL_Rect clip;           // The item's clip in pixels.
    SDL_Rect area;           // Within it, all that the item may draw; empty when it draws nothing.
    SDL_Rect cover;          // Within that, pixels that it replaces whatever was below them.
    std::uint64_t hash = 0;  // Of all that decides its pixels.
    // And those within this ellipse, where a round sprite is opaque: its middle and half its axes, none when zero.
    Vec2 discMiddle;
    Vec2 discHalf;

    bool Covers(const SDL_Rect& pixels) const;
  };
  // Where an opaque quad of this item replaces all below, if anywhere; its page when it shows a whole sprite.
  void FindCover(const DrawQuad& quad, const Rect& quadBounds, const TextureCache::Entry* page, Footprint& footprint);
  std::vector<Footprint> footprints;
  SDL_Point tiles{};  // Columns and rows.
  int lastColumns = 0;
  // For each tile, from the last item that hides all of it, the items that draw there, each with a hash of all that
  // decides the tile's pixels up to and with it.
  struct Layer {
    std::uint32_t item;
    std::uint64_t hash;
    SDL_Rect pixels;  // Of the tile, those that the item may draw.
  };
  // A tile's layers lie together in the frame's one store of them, so that a steady frame allocates nothing however
  // its items wander between tiles.
  struct Tile {
    std::uint32_t first = 0;
    std::uint32_t size = 0;
    std::uint32_t from = 0;  // The last item that hides all of it, or the first.
    bool covered = false;    // By its first layer.
    std::uint64_t hash = 0;  // Of its top layer, none when it has none.
  };
  std::vector<Tile> tileLayers;
  std::vector<Tile> lastTileLayers;
  std::vector<Layer> layers;
  std::vector<Layer> lastLayers;
  std::span<const Layer> LayersOf(std::size_t tile) const;
  std::span<const Layer> LastLayersOf(std::size_t tile) const;
  // What the under-layer holds of each tile: its first `layers`, up to the one of this hash. And how many of its layers
  // stayed as they were the last time that it changed, up to the one of that hash, and how many times running it
  // changed over those same layers.
  struct Under {
    std::uint32_t layers = 0;
    std::uint64_t hash = 0;
    std::uint32_t keptLayers = 0;
    std::uint64_t keptHash = 0;
    int steadyFrames = 0;
  };
  std::vector<Under> under;
  // For each tile of this frame: how it is redrawn, and which of its layers go into the under-layer first.
  struct Plan {
    AreaKey key;
    std::uint32_t underFrom = 0;
    std::uint32_t underTo = 0;
    // Of the tile, the pixels that its changed layers drew in the last frame or draw in this one.
    SDL_Rect changed{};
  };
  std::vector<Plan> plans;
  std::vector<Area> areas;
  std::vector<Area> underAreas;
  std::vector<SDL_Rect> damage;
  bool wholeNext = true;
};

}  // namespace trellway
