// TurnedPictures: a sprite that keeps turning in one place, drawn from pictures of it turned, made once.
//
// Software GL fills an upright quad a row at a time, but samples a turned one pixel by pixel, at about three times the
// cost. A sprite that looks the same turned by a share of a full turn, as a star of rays does, needs pictures for that
// share only, as many as keep every pixel within a fraction of one of where it would be; they are made in memory, one a
// frame, as the sprite first reaches each angle, and each is then drawn upright, pixel for pixel.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/video/texture_cache.h"

namespace trellway {

class TurnedPictures {
 public:
  // What a picture of a sprite turned in a frame shows, its pixels as from the top left, premultiplied RGBA; clear
  // beyond the sprite.
  static std::vector<std::uint8_t> Paint(const TextureCache::SpritePixels& from, const std::array<Vec2, 4>& corners,
                                         const SDL_Rect& area);

  struct Picture {
    const Texture* texture = nullptr;
    SDL_Rect pixels;  // Where it is drawn, upright and pixel for pixel.
  };

  TurnedPictures(RenderTarget& target, TextureCache& textures) : target(target), textures(textures) {}

  void BeginFrame();
  // Drops the pictures of sprites not seen for a while, or of all, as when a scene releases what it used.
  void DropIdle(bool all);

  // The picture to draw in place of a whole sprite on these corners, in pixels in the quad's order (bottom left,
  // bottom right, top right, top left), whose pixels lie within `reach` of its middle (in halves of its width and
  // height); none when it does not keep turning in place, has no such share of a turn, or its picture is not made yet.
  // Asked again within a frame for the same sprite, it answers the same.
  std::optional<Picture> Find(const SpriteData& sprite, const std::array<Vec2, 4>& corners, double reach);

  // Of the pictures made so far.
  size_t Bytes() const { return madeBytes; }

 private:
  // Which sprite, drawn how: what decides its pictures, whatever it is turned by and whichever whole pixel it is in.
  struct Key {
    const SpriteData* sprite = nullptr;
    // That of a sprite made from pixels, which may come to have the address of one gone.
    std::uint64_t pixelsId = 0;
    // The lengths of its sides, in sixteenths of a pixel.
    long width = 0;
    long height = 0;
    bool mirrored = false;
    // Where its middle lies within a pixel, in sixteenths.
    glm::ivec2 within{};

    bool operator<(const Key& other) const;
  };
  // How a followed sprite moved in this frame.
  enum class Motion : std::uint8_t {
    Turned,
    // Standing still, it stays drawn as it was when last seen, so that a part of it redrawn matches the rest.
    StillAfterQuad,
    StillAfterPicture,
  };
  struct Turning {
    std::int64_t lastFrame = 0;
    double lastAngle = 0;
    int framesTurning = 0;  // Since it was last lost sight of.
    Motion motion = Motion::Turned;
    std::int64_t pictureFrame = -1;  // The last in which it was drawn from a picture.
    // Once it is judged: into how many of its shares a full turn divides, none when it has no such share or is too
    // large; and how many pictures one share takes.
    std::optional<int> shares;
    int steps = 0;
    // Where its pictures are drawn, from the pixel that its middle was in when it was judged.
    SDL_Rect area{};
    glm::ivec2 anchor{};
    TextureCache::SpritePixels pixels;  // Until all its pictures are made.
    // Empty until there is room for them all; each is made as the sprite first reaches its angle.
    std::vector<std::unique_ptr<Texture>> pictures;
    int made = 0;
  };

  // Whether the sprite looks the same turned by some share of a full turn, and how many pictures that share takes.
  void Judge(Turning& turning, const SpriteData& sprite, const std::array<Vec2, 4>& corners, double reach,
             const glm::ivec2& anchor);

  RenderTarget& target;
  TextureCache& textures;
  std::map<Key, Turning> turnings;
  std::int64_t frame = 0;
  bool madeThisFrame = false;
  // The room taken by the sets of pictures begun, made or not, which the budget holds to; and of those made.
  size_t reservedBytes = 0;
  size_t madeBytes = 0;
};

}  // namespace trellway
