#include "platform/video/turned_pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

namespace trellway {
namespace {

// A sprite counts as turning in place once it has turned this many frames running, half a second at the game's rate,
// which a particle seldom does.
constexpr int kFramesToTurn = 25;
// Runs on while it is seen again within this many frames: one that turns in steps, as idle motions do every few
// frames, is drawn only in the frames of its steps when nothing else changes around it.
constexpr std::int64_t kMostFramesUnseen = 8;
// And is forgotten, with its pictures, after this many frames unseen.
constexpr std::int64_t kIdleFrames = 50;
// Smaller sprites cost little to shade turned; larger ones would take too many pictures for their share of a turn.
constexpr double kLeastSide = 64;
constexpr int kMostSide = 256;
// A burst of turning particles, each new every frame, is not followed further than this.
constexpr std::size_t kMostFollowed = 32;
constexpr size_t kBudgetBytes = 16 << 20;
// How far, in pixels, a picture may put a pixel from where the sprite turned exactly would: at its reach, half the
// turn between two pictures.
constexpr double kMostShift = 0.3;
// The shares of a full turn tried, from the one that takes the fewest pictures.
constexpr int kShares[] = {24, 20, 16, 12, 10, 9, 8, 6, 5, 4, 3, 2};
// How much a sprite turned by its share may differ from itself, in levels of 255 of a channel: on average, and the
// share of its pixels that differ by more than a faint edge does.
constexpr double kMostMeanDifference = 1;
constexpr int kFaintDifference = 24;
constexpr double kMostDifferingShare = 0.002;
constexpr int kPixelBytes = 4;
constexpr double kSidePrecision = 16;  // Sixteenths of a pixel.
// How far its corners may lie, in pixels, from those of a parallelogram, and the cosine between its sides from a right
// angle, for a quad to count as a rectangle.
constexpr double kMostCornerGap = 0.01;
constexpr double kMostSkew = 1e-4;
// Below this sine of its angle a rectangle counts as upright, and is drawn as it is.
constexpr double kLeastTurn = 1e-9;

std::array<Vec2, 4> Turned(const std::array<Vec2, 4>& corners, double radians) {
  const Vec2 middle = (corners[0] + corners[2]) / 2.0;
  const Affine turn = Affine::Pose(middle, Degrees(radians), {1, 1});
  std::array<Vec2, 4> turned;
  for (std::size_t i = 0; i < corners.size(); ++i) turned[i] = turn.Apply(corners[i] - middle);
  return turned;
}

size_t PictureBytes(const SDL_Rect& area) { return static_cast<size_t>(area.w) * area.h * kPixelBytes; }

bool LooksTheSame(const std::vector<std::uint8_t>& one, const std::vector<std::uint8_t>& other) {
  long total = 0;
  long differing = 0;
  for (std::size_t at = 0; at < one.size(); at += kPixelBytes) {
    int most = 0;
    for (int channel = 0; channel < kPixelBytes; ++channel) {
      const int difference = std::abs(int{one[at + channel]} - int{other[at + channel]});
      total += difference;
      most = std::max(most, difference);
    }
    differing += most > kFaintDifference ? 1 : 0;
  }
  const double pixels = static_cast<double>(one.size()) / kPixelBytes;
  return static_cast<double>(total) / static_cast<double>(one.size()) <= kMostMeanDifference &&
         static_cast<double>(differing) <= pixels * kMostDifferingShare;
}

}  // namespace

std::vector<std::uint8_t> TurnedPictures::Paint(const TextureCache::SpritePixels& from,
                                                const std::array<Vec2, 4>& corners, const SDL_Rect& area) {
  std::vector<std::uint8_t> painted(static_cast<std::size_t>(area.w) * area.h * kPixelBytes);
  const SDL_Surface& picture = *from.picture;
  const Affine onScreen{.xAxis = corners[1] - corners[0], .yAxis = corners[3] - corners[0], .origin = corners[0]};
  if (!onScreen.IsInvertible()) return painted;
  // Where each pixel's middle lies in the sprite's own square, (0, 0) at its bottom left, and among the picture's
  // texels, as the pixel steps right and down.
  const Vec2 first = onScreen.Unapply(Vec2{area.x, area.y} + 0.5);
  const Vec2 right = onScreen.Unapply(Vec2{area.x + 1, area.y} + 0.5) - first;
  const Vec2 down = onScreen.Unapply(Vec2{area.x, area.y + 1} + 0.5) - first;
  const Vec2 texels{from.sprite.Size().x, -from.sprite.Size().y};
  const Vec2 texelOrigin = Vec2{from.sprite.min.x, from.sprite.max.y} - 0.5;
  const auto* rows = static_cast<const std::uint8_t*>(picture.pixels);
  // As software GL samples: between the four texels around, with weights in 256ths, held at the picture's edge.
  constexpr int kWeightBits = 8;
  constexpr int kWhole = 1 << kWeightBits;
  for (int row = 0; row < area.h; ++row) {
    Vec2 uv = first + down * static_cast<double>(row);
    std::uint8_t* out = &painted[static_cast<std::size_t>(row) * area.w * kPixelBytes];
    for (int column = 0; column < area.w; ++column, uv += right, out += kPixelBytes) {
      if (uv.x < 0 || uv.x > 1 || uv.y < 0 || uv.y > 1) continue;
      const Vec2 at = texelOrigin + uv * texels;
      const Vec2 corner = glm::floor(at);
      const int weightX = static_cast<int>((at.x - corner.x) * kWhole);
      const int weightY = static_cast<int>((at.y - corner.y) * kWhole);
      const int left = std::clamp(static_cast<int>(corner.x), 0, picture.w - 1) * kPixelBytes;
      const int next = std::clamp(static_cast<int>(corner.x) + 1, 0, picture.w - 1) * kPixelBytes;
      const std::uint8_t* top =
          rows + std::ptrdiff_t{std::clamp(static_cast<int>(corner.y), 0, picture.h - 1)} * picture.pitch;
      const std::uint8_t* bottom =
          rows + std::ptrdiff_t{std::clamp(static_cast<int>(corner.y) + 1, 0, picture.h - 1)} * picture.pitch;
      for (int channel = 0; channel < kPixelBytes; ++channel) {
        const int upper = top[left + channel] * (kWhole - weightX) + top[next + channel] * weightX;
        const int lower = bottom[left + channel] * (kWhole - weightX) + bottom[next + channel] * weightX;
        out[channel] = static_cast<std::uint8_t>(
            (upper * (kWhole - weightY) + lower * weightY + (1 << (2 * kWeightBits - 1))) >> (2 * kWeightBits));
      }
    }
  }
  return painted;
}

bool TurnedPictures::Key::operator<(const Key& other) const {
  return std::tie(sprite, pixelsId, width, height, mirrored, within.x, within.y) <
         std::tie(other.sprite, other.pixelsId, other.width, other.height, other.mirrored, other.within.x,
                  other.within.y);
}

void TurnedPictures::BeginFrame() {
  ++frame;
  madeThisFrame = false;
}

void TurnedPictures::DropIdle(bool all) {
  std::erase_if(turnings, [&](const auto& each) {
    const Turning& turning = each.second;
    if (!all && frame - turning.lastFrame <= kIdleFrames) return false;
    reservedBytes -= turning.pictures.size() * PictureBytes(turning.area);
    madeBytes -= static_cast<size_t>(turning.made) * PictureBytes(turning.area);
    return true;
  });
}

std::optional<TurnedPictures::Picture> TurnedPictures::Find(const SpriteData& sprite,
                                                            const std::array<Vec2, 4>& corners, double reach) {
  const Vec2 across = corners[1] - corners[0];
  const Vec2 up = corners[3] - corners[0];
  const double width = glm::length(across);
  const double height = glm::length(up);
  // Only a rectangle, turned from upright.
  if (!(std::max(width, height) >= kLeastSide) || !(std::min(width, height) > 0) ||
      glm::length(corners[0] + across + up - corners[2]) > kMostCornerGap ||
      std::abs(glm::dot(across, up)) > kMostSkew * width * height || std::abs(across.y) <= kLeastTurn * width) {
    return std::nullopt;
  }
  // Its middle to a sixteenth of a pixel: the pixel it is in, and where within it.
  const glm::ivec2 sixteenths(glm::round((corners[0] + corners[2]) / 2.0 * kSidePrecision));
  const glm::ivec2 whole(glm::floor(Vec2(sixteenths) / kSidePrecision));
  const glm::ivec2 within = sixteenths - whole * static_cast<int>(kSidePrecision);
  const Key key{.sprite = &sprite,
                .pixelsId = sprite.pixelsId,
                .width = std::lround(width * kSidePrecision),
                .height = std::lround(height * kSidePrecision),
                // Mirroring turns the sign of the product of its sides, negative with y down.
                .mirrored = across.x * up.y - across.y * up.x > 0,
                .within = within};
  auto found = turnings.find(key);
  if (found == turnings.end()) {
    if (turnings.size() >= kMostFollowed) return std::nullopt;
    found = turnings.emplace(key, Turning()).first;
  }
  Turning& turning = found->second;
  const double angle = std::atan2(across.y, across.x);
  // Once a frame: sprites alike in all the key holds, in other places, share what it follows.
  if (turning.lastFrame != frame) {
    const bool followed = frame - turning.lastFrame <= kMostFramesUnseen;
    if (!followed || angle != turning.lastAngle) {
      turning.motion = Motion::Turned;
    } else {
      turning.motion = turning.pictureFrame == turning.lastFrame ? Motion::StillAfterPicture : Motion::StillAfterQuad;
    }
    if (!followed) turning.framesTurning = 0;
    if (turning.motion == Motion::Turned) turning.framesTurning = std::min(turning.framesTurning + 1, kFramesToTurn);
    turning.lastFrame = frame;
    turning.lastAngle = angle;
  }
  if (turning.motion == Motion::StillAfterQuad ||
      (turning.motion == Motion::Turned && turning.framesTurning < kFramesToTurn)) {
    return std::nullopt;
  }
  if (!turning.shares) Judge(turning, sprite, corners, reach, whole);
  if (*turning.shares == 0) return std::nullopt;
  const size_t pictureBytes = PictureBytes(turning.area);
  if (turning.pictures.empty()) {
    // Until others' go, as they do once unseen for a while.
    if (reservedBytes + pictureBytes * turning.steps > kBudgetBytes) return std::nullopt;
    turning.pictures.resize(static_cast<std::size_t>(turning.steps));
    reservedBytes += pictureBytes * turning.steps;
  }

  const double share = 2 * std::numbers::pi / *turning.shares;
  const double withinShare = angle - std::floor(angle / share) * share;
  const auto step =
      static_cast<std::size_t>(std::lround(withinShare / share * turning.steps)) % turning.pictures.size();
  // Where the sprite is now, which may be whole pixels from where it was first pictured.
  const glm::ivec2 moved = whole - turning.anchor;
  const SDL_Rect area{turning.area.x + moved.x, turning.area.y + moved.y, turning.area.w, turning.area.h};
  std::unique_ptr<Texture>& picture = turning.pictures[step];
  if (!picture) {
    if (madeThisFrame || turning.motion != Motion::Turned) return std::nullopt;
    madeThisFrame = true;
    const double pictureAngle = static_cast<double>(step) * share / turning.steps;
    const std::vector<std::uint8_t> pixels = Paint(turning.pixels, Turned(corners, pictureAngle - angle), area);
    picture = target.CreateTexture(area.w, area.h);
    picture->Write({0, 0, area.w, area.h}, pixels.data(), area.w * kPixelBytes);
    madeBytes += pictureBytes;
    // The sprite's own pixels are needed no more.
    if (++turning.made == turning.steps) turning.pixels = {};
  }
  turning.pictureFrame = frame;
  return Picture{.texture = picture.get(), .pixels = area};
}

void TurnedPictures::Judge(Turning& turning, const SpriteData& sprite, const std::array<Vec2, 4>& corners, double reach,
                           const glm::ivec2& anchor) {
  turning.shares = 0;
  const double width = glm::length(corners[1] - corners[0]);
  const double height = glm::length(corners[3] - corners[0]);
  // All its pixels lie within this distance of its middle, however it turns.
  const double radius =
      reach < std::numbers::sqrt2 ? reach * std::max(width, height) / 2 : std::hypot(width, height) / 2;
  const Vec2 middle = (corners[0] + corners[2]) / 2.0;
  const glm::ivec2 min(glm::floor(middle - radius) - 1.0);
  const glm::ivec2 max(glm::ceil(middle + radius) + 1.0);
  turning.area = {min.x, min.y, max.x - min.x, max.y - min.y};
  turning.anchor = anchor;
  if (turning.area.w > kMostSide || turning.area.h > kMostSide) return;
  const size_t pictureBytes = PictureBytes(turning.area);
  const double turnBetween = 2 * kMostShift / radius;
  std::vector<std::uint8_t> upright;
  for (const int shares : kShares) {
    const int steps = static_cast<int>(std::ceil(2 * std::numbers::pi / shares / turnBetween));
    // Fewer shares only take more.
    if (pictureBytes * steps > kBudgetBytes) break;
    if (!turning.pixels.picture) {
      turning.pixels = textures.PixelsOf(sprite);
      if (!turning.pixels.picture) return;
      upright = Paint(turning.pixels, corners, turning.area);
    }
    const std::vector<std::uint8_t> turned =
        Paint(turning.pixels, Turned(corners, 2 * std::numbers::pi / shares), turning.area);
    if (LooksTheSame(upright, turned)) {
      turning.shares = shares;
      turning.steps = steps;
      return;
    }
  }
  turning.pixels = {};
}

}  // namespace trellway
