/*
 * Builds visual effects from particles and animated sprites under one root object, by chained
 * calls. Some calls only change the state (tints, delay, length, place, sorting order), and others
 * add parts that read the state as it is at that moment, so the order of a chain matters.
 * Particles pass through Emit, which fills in tint and delay, and single sprites through
 * AddPicture; both take the next sorting number, so later parts lie over earlier ones. A copied
 * Effect has its own state from then on but adds to the same root.
 */
#include "templates/effects/effect.h"

#include <array>

#include "chips/chip.h"
#include "engine/motion/animator.h"
#include "engine/ui/canvas.h"
#include "templates/kit/kit.h"

namespace trellway {
namespace {

constexpr double kBeamReach = 620;  // From any cell to beyond the far edge of the board.
// Sparks uses this twice, as the drag and as the factor that turns a reach into a speed, so that a
// stronger drag is met by a faster start.
constexpr double kSparkDrag = 5;
// The step that OverOtherEffects adds. Effects that start from the same number keep their low
// parts under each other's raised parts as long as they use no more than 20 numbers before the
// step.
constexpr int kOrdersPerEffect = 20;

// Values for a force of 1. Shatter scales the speed by the force and the size by its square root,
// and leaves gravity and spin as they are.
struct DebrisLook {
  const char* sprite;
  Spread size;
  Spread speed;
  // Positive pulls down. Bubbles have -120 and so drift upwards.
  double gravity;
  double spin;
};

// In the order of Debris.
const std::array<DebrisLook, 7> kDebris{{
    {"fx_shard", {13, 25}, {130, 330}, 900, 500},
    {"fx_crumb", {10, 22}, {100, 280}, 1000, 400},
    {"fx_drop", {9, 17}, {110, 270}, 800, 0},
    {"fx_feather", {14, 22}, {70, 190}, 120, 200},
    {"fx_confetti", {10, 17}, {150, 420}, 420, 700},
    {"fx_star", {16, 32}, {130, 320}, 300, 300},
    {"fx_bubble", {10, 22}, {30, 110}, -120, 0},
}};

// Works on its own copy, so the effect's tints stay as they are. An amount of 0 keeps a colour and
// 1 makes it white.
std::vector<Color> Paler(std::vector<Color> colors, double amount) {
  for (Color& color : colors) color = Lerp(color, kWhite, amount);
  return colors;
}

}  // namespace

std::string ColoredSpriteName(std::string_view stem, int colorId) { return Chip::ColoredSpriteName(stem, colorId); }

Effect::Effect(Object* root, Color tint, double seconds) : root(root), tints{tint}, seconds(seconds) {}

// Looks the colour up with a checked access, so an id outside Chip::colors throws instead of
// reading past the end.
Effect::Effect(Object* root, int colorId, double seconds)
    : root(root), colorId(colorId), tints{Chip::colors.at(colorId)}, seconds(seconds) {}

// Replaces all the tints, but only for parts added from here on; those already added keep theirs.
Effect& Effect::Tint(Color color) {
  tints = {color};
  return *this;
}

Effect& Effect::Rainbow() {
  tints.assign(Chip::colors.begin(), Chip::colors.end());
  return *this;
}

// Moves the start and keeps the end. With 1.2 seconds from 0, After(0.45) leaves 0.75, and
// After(0.57) next leaves 0.63. Times count from the start of the effect, not from the last call,
// and must not lie past the end, or the length goes below zero.
Effect& Effect::After(double startSeconds) {
  seconds += delay - startSeconds;
  delay = startSeconds;
  return *this;
}

// Sets the length counted from the current delay, so unlike After it moves the end.
Effect& Effect::For(double lengthSeconds) {
  seconds = lengthSeconds;
  return *this;
}

// Counted from the root and not from the last place, so At({}) goes back to the centre.
Effect& Effect::At(const Vec2& place) {
  offset = place;
  return *this;
}

// Sets the order outright, so call it before adding parts and before OverOtherEffects, whose step
// it would wipe out.
Effect& Effect::OnBoard(int firstOrder) {
  sortingLayer = SortingLayer::Default;
  order = firstOrder;
  return *this;
}

Effect& Effect::OverOtherEffects() {
  order += kOrdersPerEffect;
  return *this;
}

// Changes the layer of the root object, which is separate from the sorting layer and order that
// the parts take.
Effect& Effect::OverHud() {
  root->SetLayer("GameEffect");
  return *this;
}

Object* Effect::AddPart(std::string name) { return root->AddChild(std::move(name), offset); }

SpriteRenderer* Effect::AddPicture(Object* object, std::string_view sprite) {
  auto* picture = object->Add<SpriteRenderer>(Sprite(sprite));
  picture->SetSorting(sortingLayer, order++);
  return picture;
}

// Takes the settings by value, so a caller can change its own copy and emit again, as Flash and
// Burst do.
Effect& Effect::Emit(ParticleSettings settings) {
  // Empty colours mean the effect's tints. A part that needs other colours must name them.
  if (settings.colors.empty()) settings.colors = tints;
  // A delay in the settings counts from the effect's own delay, so staggered parts move along with
  // After.
  settings.delay += delay;
  AddPart("Particles")->Add<ParticleSystem>(std::move(settings))->SetSorting(sortingLayer, order++);
  return *this;
}

// One particle that grows from `from` to `to` and lives for `longest` or for what is left of the
// effect, whichever is shorter. The end size is a ratio, so `from` must not be zero.
ParticleSettings Effect::Swell(Sprite sprite, double from, double to, double longest) const {
  return {.sprite = std::move(sprite),
          .burst = 1,
          .lifetime = std::min(seconds, longest),
          .size = from,
          .endScale = to / from,
          .fadeOut = 0.65};
}

// Life grows with size up to 0.4 seconds, reached at size 300; size 190 gives 0.345 and swells
// from 133 to 228.
Effect& Effect::Flash(double size) {
  ParticleSettings glow = Swell(Sprite("fx_glow"), size * 0.7, size * 1.2, std::min(0.25 + size / 2000, 0.4));
  glow.blend = Blend::Additive;
  Emit(glow);
  // The white core keeps the growth ratio of the outer glow, so both swell in step and the core
  // stays inside.
  glow.size = size * 0.45;
  glow.colors = {kWhite};
  return Emit(glow);
}

// Size 150 lasts 0.3 seconds and its rays grow from 75 to about 172. The second, white set starts
// at a third of the size and grows by the same ratio.
Effect& Effect::Burst(double size) {
  ParticleSettings rays = Swell(Sprite("fx_burst"), size * 0.5, size * 1.15, 0.24 + size / 2500);
  rays.rotation = {0, 360};
  rays.spin = 50;
  Emit(rays);
  rays.size = size * 0.33;
  rays.colors = {kWhite};
  return Emit(rays);
}

Effect& Effect::Ring(double size) {
  ParticleSettings ring = Swell(Sprite("fx_ring"), size * 0.2, size, 0.22 + size / 3000);
  ring.colors = Paler(tints, 0.4);
  return Emit(ring);
}

Effect& Effect::Gather(double size) {
  constexpr double kRush = 0.25;
  // Particles need this long to reach the middle. An effect shorter than 0.25 seconds spends all
  // of it on the rush.
  const double rush = std::min(seconds, kRush);
  // Feeding stops one rush before the end, so the last particles arrive as the time runs out: 0.6
  // seconds gives 0.35 of feeding and 0.25 of rush. The floor keeps the duration above zero for
  // short effects.
  const double feeding = std::max(seconds - rush, 0.01);
  Emit({.sprite = Sprite("fx_ring"),
        .burst = 1,
        .rate = 4,
        .duration = feeding,
        .lifetime = rush,
        .size = size,
        .endScale = 0.25,
        .fadeIn = 0.5,
        .fadeOut = 0.2});
  // The negative speed draws the sparks inwards. In one life they cover 0.45 of the size, so those
  // from 0.45 end at the centre and those from 0.6 stop 0.15 short. The length must be above zero,
  // as the speed is divided by the rush.
  return Emit({.sprite = Sprite("fx_spark"),
               .burst = 8,
               .rate = 40,
               .duration = feeding,
               .lifetime = rush,
               .radius = {size * 0.45, size * 0.6},
               .speed = -size * 0.45 / rush,
               .size = {18, 36},
               .endScale = 0.5,
               .fadeIn = 0.3,
               .fadeOut = 0.2});
}

Effect& Effect::Sparks(int count, double reach) {
  // A wider reach lives longer, but never past the end of the effect: reach 70 gives about 0.48
  // seconds at most, with speeds from 140 to 385.
  const double life = std::min(seconds, 0.4 + reach / 900);
  std::vector<Color> colors = Paler(tints, 0.35);
  colors.push_back(kWhite);
  return Emit({.sprite = Sprite("fx_spark"),
               .burst = count,
               .lifetime = {life * 0.6, life},
               .speed = {reach * kSparkDrag * 0.4, reach * kSparkDrag * 1.1},
               .drag = kSparkDrag,
               .size = {18, 30 + reach / 10},
               .endScale = 0.3,
               .spin = {-180, 180},
               .colors = colors});
}

Effect& Effect::Shatter(Debris debris, int count, double force) {
  // The enum value is the index into the table, so the two must keep the same order. The checked
  // access throws for a value with no row.
  const DebrisLook& look = kDebris.at(static_cast<std::size_t>(debris));
  const double life = std::min(seconds, 0.5 + force * 0.15);
  // Size grows more slowly than speed: a force of 4 throws pieces four times as fast but makes
  // them only twice as large.
  const double bulk = std::sqrt(force);
  return Emit({.sprite = Sprite(look.sprite),
               .burst = count,
               .lifetime = {life * 0.65, life},
               .radius = {4, 18},
               .speed = {look.speed.min * force, look.speed.max * force},
               .drag = 2,
               .gravity = look.gravity,
               .size = {look.size.min * bulk, look.size.max * bulk},
               .endScale = 0.55,
               .rotation = {-look.spin, look.spin},
               .spin = {-look.spin, look.spin}});
}

Effect& Effect::Splash(double size) {
  ParticleSettings splat = Swell(Sprite("fx_splash"), size * 0.6, size, 0.45);
  splat.rotation = {0, 360};
  return Emit(splat).Shatter(Debris::Drops, 7, size / 100);
}

// Larger puffs get more clouds, with the fraction dropped: size 262.5 gives 4 + 7 = 11.
Effect& Effect::Puff(double size) {
  const double life = std::min(seconds, 0.5);
  return Emit({.sprite = Sprite("fx_puff"),
               .burst = 4 + static_cast<int>(size / 35),
               .lifetime = {life * 0.6, life},
               .radius = {0, size * 0.18},
               .speed = {size * 0.8, size * 1.7},
               .drag = kSparkDrag,
               .size = {size * 0.25, size * 0.4},
               .endScale = 1.5,
               .rotation = {0, 360},
               .colors = Paler(tints, 0.6),
               .fadeOut = 0.85});
}

Effect& Effect::Beam(double degrees, double width, double speed, std::string_view rider) {
  // The sweep's length comes from the speed alone and not from the effect's length, so the effect
  // must be long enough to hold it. A speed of 3100 after a delay of 0.2 arrives at 0.4 and has
  // faded by 0.52.
  const double end = delay + kBeamReach / speed;
  const double gone = end + 0.12;
  Object* beam = AddPart("Beam");
  // Turning the parent lets everything below be laid out and moved along X, whatever the
  // direction.
  beam->SetLocalRotation(degrees);
  AnimatorState& play = beam->Add<Animator>()->AddState("Play");

  // The tinted streak is added first, so the narrower white one lies on top as its core.
  for (const auto& [color, part] : {std::pair{tints.front(), 1.0}, std::pair{kWhite, 0.42}}) {
    Object* streak = beam->AddChild("Streak");
    SpriteRenderer* picture = AddPicture(streak, "fx_beam");
    picture->color = color;
    // Scales are relative to the sprite, so the wanted size is divided by its own. The length is
    // 2.4 reaches, centred, which puts the tips at 744 each way, beyond the heads at 620.
    const Vec2 full = Vec2{kBeamReach * 2.4, width * part} / picture->sprite.Size();
    streak->SetLocalScale(0);
    // The streak lengthens at an even pace with the heads, keeps its full width for the first 60%
    // of the sweep, then narrows to nothing by `gone`.
    play.Track(streak, Animated::ScaleX, {{0, 0}, {delay, 0}, {end, full.x, Ease::Linear}})
        .Track(streak, Animated::ScaleY, {{0, full.y}, {Lerp(delay, end, 0.6), full.y}, {gone, 0, Ease::InQuad}});
  }
  for (const double way : {1.0, -1.0}) {
    Object* head = beam->AddChild("Head");
    // A second Effect rooted on the head, so that its parts travel with it. It has its own state,
    // which is why the order and the delay are passed on by hand.
    Effect wake(head, tints.front(), seconds);
    wake.order = order;
    wake.Emit({.sprite = Sprite("fx_spark"),
               .rate = 70,
               .duration = end - delay,
               .delay = delay,
               .lifetime = {0.25, 0.45},
               .radius = {0, width * 0.4},
               .speed = {20, 130},
               .size = {18, 42},
               .endScale = 0.2,
               .colors = {kWhite, Lerp(tints.front(), kWhite, 0.5)},
               .staysBehind = true});
    Object* figure = head->AddChild("Rider");
    // Undoes the turn of the beam, so that a bomb riding along a column stays upright.
    figure->SetLocalRotation(-degrees);
    figure->SetLocalScale(0);
    wake.AddPicture(figure, rider.empty() ? "fx_spark" : rider);
    // A rider keeps its own size, while the plain spark is scaled to the beam: width 104 gives
    // about 2.9.
    const double size = rider.empty() ? width / 36 : 1;
    // The rider pops up within 0.02 seconds and shrinks over the last 0.05, so the sweep must last
    // longer than 0.07 seconds for the keys to stay in order.
    play.Track(head, Animated::X, {{0, 0}, {delay, 0}, {end, way * kBeamReach, Ease::Linear}})
        .Track(figure, Animated::Scale, {{0, 0}, {delay, 0}, {delay + 0.02, size}, {end - 0.05, size}, {end, 0}});
  }
  // Each head used two numbers, one for its sparks and one for its rider, but on the wake's own
  // counter. Both heads share the same two, so one step covers them.
  order += 2;
  return *this;
}

Effect& Effect::Figure(std::string_view sprite, Motion motion, double scale) {
  // The outer object holds the place and the scale and the inner one is animated, so a motion that
  // sets scale or position does not overwrite them.
  Object* stand = AddPart("Figure");
  stand->SetLocalScale(scale);
  Object* body = stand->AddChild("Body");
  AddPicture(body, sprite);
  AddMotion(body, motion, seconds, delay);
  return *this;
}

// The body moves inside a parent that stands at the current place, so `to` is a shift from there
// and not a point under the root.
Effect& Effect::Slide(std::string_view sprite, const Vec2& to) {
  Object* body = AddPart("Figure")->AddChild("Body");
  AddPicture(body, sprite);
  const double end = delay + seconds;
  body->Add<Animator>()
      ->AddState("Play")
      .Track(body, Animated::X, {{0, 0}, {end, to.x}})
      .Track(body, Animated::Y, {{0, 0}, {end, to.y}})
      .Track(body, Animated::Scale, {{0, 0.3}, {end, 1, Ease::OutBack}});
  return *this;
}

Effect& Effect::Banner(std::string words) {
  constexpr double kOffScreen = 760;
  constexpr double kSweep = 0.2;
  Object* banner = AddPart("Banner");
  banner->SetLocalScale(1.3);
  kit::Ribbon(banner, std::move(words), {}, 500, theme::Hue::Pink);
  // Each part of the ribbon gets its own number in the order found, so that the words and the
  // plates keep a fixed order.
  for (Graphic* graphic : banner->GetAllInChildren<Graphic>()) graphic->SetSorting(SortingLayer::Overlay, order++);
  // For 2 seconds the banner arrives by 0.2, rests until 1.86 and is gone at 2. It needs more than
  // 0.34 seconds in all, or the keys would run out of order.
  banner->Add<Animator>()->AddState("Play").Track(banner, Animated::X,
                                                  {{0, -kOffScreen},
                                                   {kSweep, 0, Ease::OutCubic},
                                                   {seconds - kSweep * 0.7, 0},
                                                   {seconds, kOffScreen, Ease::InCubic}});
  return OverHud();
}

// Each glow lives 0.7 seconds and the loop is 0.3 long, so glows overlap and the aura has no dark
// gap between them.
Effect& Effect::Aura(double size) {
  return Emit({.sprite = Sprite("fx_glow"),
               .burst = 1,
               .duration = 0.3,
               .loop = true,
               .lifetime = 0.7,
               .size = size,
               .endScale = 1.15,
               .fadeIn = 0.3,
               .fadeOut = 0.5,
               .blend = Blend::Additive});
}

Effect& Effect::Twinkle(double across, double perSecond) {
  return Emit({.sprite = Sprite("fx_spark"),
               .rate = perSecond,
               .loop = true,
               .lifetime = {0.45, 0.7},
               .radius = {across * 0.25, across * 0.5},
               .size = {14, 26},
               .spin = {-90, 90},
               .fadeIn = 0.4,
               .fadeOut = 0.5});
}

// Particles stay where they were born, so a moving root draws a tail behind it. The glow takes the
// tint and the sparks are always white. Both loop, so they do not stop by themselves.
Effect& Effect::Trail(double width) {
  Emit({.sprite = Sprite("fx_glow"),
        .rate = 70,
        .loop = true,
        .lifetime = 0.3,
        .size = width,
        .endScale = 0.2,
        .fadeOut = 0.9,
        .staysBehind = true});
  return Emit({.sprite = Sprite("fx_spark"),
               .rate = 28,
               .loop = true,
               .lifetime = {0.25, 0.45},
               .radius = {0, width * 0.3},
               .speed = {10, 60},
               .size = {12, 26},
               .endScale = 0.2,
               .colors = {kWhite},
               .staysBehind = true});
}

// The trail is added before the figure, so the flying sprite covers the start of its own tail.
Effect& Effect::Fly(std::string_view sprite, Motion motion, double scale) {
  return OverHud().Trail(56).Figure(sprite, motion, scale);
}

}  // namespace trellway
