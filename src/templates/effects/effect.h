// Effect: builds a visual effect from a small family of parts, all in one tint and fitted to one lifetime.
//
//   Effect(root, tint, 0.6).Figure("crunchy_1", Motion::Pop).Flash(120).Shatter(Debris::Crumbs, 10);
//
// Later parts are drawn over earlier ones. Everything plays from the start each time the object is enabled, so it
// suits pooled and one-off objects alike. Sizes are in board units: a cell is 68.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/particle_system.h"

namespace trellway {

// How a figure moves. The first group lasts for the effect's time; the second repeats until it is taken away.
// clang-format off
enum class Motion {
  Still,
  Pop,      // Swells and vanishes, within a fifth of a second.
  Appear,   // Springs up from nothing.
  Spread,   // Grows to its size without overshooting.
  Charge,   // Grows and trembles harder and harder, and is then gone.
  Squash,   // Ducks and springs back.
  Shudder,  // Rocks to and fro, dying away.
  Sink,     // Dips into its cell and jumps out again.
  Tumble,   // Is knocked into the air and falls away.

  Spin, Roll, Pulse, Sway, Hover,
};
// clang-format on

enum class Debris { Shards, Crumbs, Drops, Feathers, Confetti, Stars, Bubbles };

// "candy_row" and 3 give "candy_row_green".
std::string ColoredSpriteName(std::string_view stem, int colorId);

// Makes an object move like that, on an animator of its own.
void AddMotion(Object* object, Motion motion, double seconds, double delay = 0);

class Effect {
 public:
  Effect(Object* root, Color tint, double seconds);
  // In the tint of one of the six candy colours.
  Effect(Object* root, int colorId, double seconds);

  Object* Root() const { return root; }
  // The name of a sprite in this effect's candy colour.
  std::string Colored(std::string_view stem) const { return ColoredSpriteName(stem, colorId); }

  // ---- These hold for the parts that follow.

  Effect& Tint(Color color);
  // Each speck takes one of the six candy colours.
  Effect& Rainbow();
  Effect& After(double startSeconds);
  Effect& For(double lengthSeconds);
  Effect& At(const Vec2& place);
  // Among the board's own pictures, from that order up, instead of over them.
  Effect& OnBoard(int firstOrder);
  Effect& OverOtherEffects();
  // The whole effect is drawn by the effect camera, over the HUD.
  Effect& OverHud();

  // ---- Played once

  Effect& Flash(double size);
  Effect& Burst(double size);
  Effect& Ring(double size);
  // A ring and sparks that rush inwards.
  Effect& Gather(double size);
  Effect& Sparks(int count, double reach);
  Effect& Shatter(Debris debris, int count, double force = 1);
  Effect& Splash(double size);
  Effect& Puff(double size);
  // Light that races out both ways along a line, with a `rider` sprite at each end if one is named.
  Effect& Beam(double degrees, double width, double speed, std::string_view rider = {});
  // A picture in its own colours: whatever the effect stands in for. It is the only kind of part with a sprite renderer
  // that callers may fade or paint white.
  Effect& Figure(std::string_view sprite, Motion motion = Motion::Still, double scale = 1);
  // A figure that grows out of the effect's place into `to`.
  Effect& Slide(std::string_view sprite, const Vec2& to);
  // Large words on a ribbon that sweeps across the screen.
  Effect& Banner(std::string words);

  // ---- Going on for as long as the object is shown

  Effect& Aura(double size);
  Effect& Twinkle(double across, double perSecond);
  // Sparks left behind by a moving object.
  Effect& Trail(double width);
  // An item on its way to the HUD.
  Effect& Fly(std::string_view sprite, Motion motion = Motion::Still, double scale = 1);

  // Any other particles; tint, start and drawing order are filled in.
  Effect& Emit(ParticleSettings settings);

 private:
  Object* AddPart(std::string name);
  SpriteRenderer* AddPicture(Object* object, std::string_view sprite);
  // One picture that grows from one size to another as it fades.
  ParticleSettings Swell(Sprite sprite, double from, double to, double longest) const;

  Object* root;
  int colorId = 0;
  std::vector<Color> tints;
  double seconds;
  double delay = 0;
  Vec2 offset{};
  SortingLayer sortingLayer = SortingLayer::GameEffect;
  int order = 0;
};

}  // namespace trellway
