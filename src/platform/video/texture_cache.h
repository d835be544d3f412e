// The textures behind sprites: loaded when first drawn, dropped when no longer.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/draw/sprite.h"
#include "platform/video/render_target.h"
#include "platform/video/sdl_handles.h"

namespace trellway {

class PageFile;

class TextureCache {
 public:
  // Where a sprite has pixels that filtering can reach, as distances from its middle in halves of its width and
  // height: none nearer than `hole`, none farther than `reach`. The corners of a round sprite and the middle of a ring
  // are clear, so there is no need to shade them.
  struct Footprint {
    double hole = 0;
    double reach = HUGE_VAL;
  };

  // What a sprite's pixels show of the quad it is drawn on.
  struct Fill {
    bool opaque = false;
    Footprint footprint;
    // How far in from each side, as a share of the sprite's width and height, all its pixels are opaque; a half where
    // there is no such middle.
    double opaqueInset = 0.5;
    // Within this distance from its middle, in halves of its width and height, all that filtering blends into a drawn
    // pixel is opaque: a round sprite's disc, which reaches further than the square within it.
    double opaqueReach = 0;
  };

  // Where a sprite lies in a set of pages other than its own: the page's file within the art folder, and the sprite's
  // pixels on it, with y down. By the sprite's name.
  struct Located {
    std::string page;
    SDL_Rect pixels;
  };
  using Places = std::map<std::string, Located, std::less<>>;

  struct Entry {
    std::unique_ptr<Texture> texture;  // Null when the page cannot be read.
    Vec2 size;                         // Of the picture as stored, which a sprite's pixel rectangle refers to.
    size_t bytes = 0;
    std::int64_t lastFrame = 0;
    // The sprites whose quads cover what is below them, and the large ones with clear corners or a clear middle or an
    // opaque middle, by where they lie, as PlaceKey gives it.
    std::map<std::uint64_t, Fill> fills;
    // Of a page of the set at a pixel a unit; none for the sprites' own, whose places they hold themselves.
    const Places* places = nullptr;

    // Where a sprite drawn from this page lies on it, in its pixels.
    SDL_Rect AreaOf(const SpriteData& sprite) const;
    bool IsOpaque(const SpriteData& sprite) const;
    Footprint FootprintOf(const SpriteData& sprite) const;
    double OpaqueInsetOf(const SpriteData& sprite) const;
    double OpaqueReachOf(const SpriteData& sprite) const;
  };

  TextureCache(RenderTarget& target, std::filesystem::path artFolder);

  // While the screen shows at most a pixel a unit, sprites are drawn from the pages made at that density where the art
  // build made them. Pages with at least twice the detail that the screen can show are kept at half size: a quarter of
  // the memory, and no shimmer. Returns whether pages drawn from before are now drawn at another density.
  bool BeginFrame(double pixelsPerUnit);
  const Entry& Use(const SpriteData& sprite);

  // A copy of a sprite's pixels as its texture holds them, premultiplied, with the ring around it that filtering
  // reaches; and where the sprite lies on it, in its pixels. Null when the page cannot be read.
  struct SpritePixels {
    SdlPtr<SDL_Surface> picture;
    Rect sprite;
  };
  SpritePixels PixelsOf(const SpriteData& sprite) const;
  // Ahead of a frame that releases what it does not use: each sprite that it will draw is kept, loaded or not, and
  // the rest dropped at once.
  void Keep(const SpriteData& sprite);
  void DropUnkept();
  void EndFrame();

  size_t Bytes() const;

 private:
  struct Page {
    // The area of its sprites, in pixels and in square units.
    double pixels = 0;
    double units = 0;
    bool halved = false;
    std::vector<SDL_Rect> sprites;
  };
  // The page that a sprite is drawn from now, as its file's name within the art folder, and where it lies on it.
  struct Place {
    std::string_view page;
    SDL_Rect pixels;
  };
  Place PlaceOf(const SpriteData& sprite) const;

  // A file that the picture maps is told when its rows are in the texture.
  Entry Upload(SDL_Surface* picture, const PageFile* file = nullptr);
  void DropIdle(int framesAllowedPictures, int framesAllowedPages);
  static SDL_Rect AreaOnPicture(const Page& page, const SDL_Rect& sprite);
  static std::map<std::uint64_t, Fill> Fills(const Page& page, const SDL_Surface& picture);

  RenderTarget& target;
  std::filesystem::path artFolder;
  std::map<std::string, Page, std::less<>> pages;
  // The sprites of the set at a pixel a unit, where the build made one, and whether it is drawn from.
  Places onePixelPlaces;
  bool onePixel = false;
  std::map<std::string, Entry, std::less<>> loadedPages;
  std::map<std::uint64_t, Entry> loadedPictures;
  std::int64_t frame = 0;
};

}  // namespace trellway
