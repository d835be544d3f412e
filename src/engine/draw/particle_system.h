// ParticleSystem: a simple emitter. Each particle is worked out from its age when drawn, so unseen ones cost nothing.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/draw/graphic.h"

namespace trellway {

// Each particle draws its own value between the two.
struct Spread {
  Spread(double value = 0) : min(value), max(value) {}
  Spread(double min, double max) : min(min), max(max) {}

  double min;
  double max;
};

struct ParticleSettings {
  Sprite sprite;
  int burst = 0;        // Emitted at the start of each pass.
  double rate = 0;      // Emitted a second during the pass.
  double duration = 1;  // Of a pass.
  double delay = 0;
  bool loop = false;
  bool playOnAwake = true;  // Also each time it is enabled again.
  Spread lifetime = 0.5;
  Vec2 area;          // Born anywhere in a box of this size,
  Spread radius = 0;  // and this far out along its direction.
  Spread direction{0, 360};
  Spread speed = 0;
  double drag = 0;  // How fast the speed dies away, per second.
  double gravity = 0;
  Spread size = 16;  // The width; the height follows the sprite.
  double endScale = 1;
  Spread rotation = 0;
  Spread spin = 0;
  bool faceDirection = false;
  std::vector<Color> colors;  // One of these, times the system's own colour.
  double fadeIn = 0;          // As fractions of the lifetime.
  double fadeOut = 0.4;
  Blend blend = Blend::Alpha;
  bool staysBehind = false;  // Particles keep their place when the emitter moves, which makes a trail.
  bool givesWay = true;      // Whether fewer are drawn while the screen is crowded with one-off particles.
};

class ParticleSystem : public Graphic {
 public:
  explicit ParticleSystem(ParticleSettings settings);

  // Starts again from the beginning.
  void Play();
  // Emits no more; the particles that are out live on.
  void Stop();
  void Clear() { hasStarted = false; }
  bool IsPlaying() const;

  void OnEnable() override;
  void LateUpdate() override;
  void Paint(Painter& painter) const override;

  ParticleSettings settings;

 private:
  struct Footprint {
    double time;
    Vec2 position;
  };

  void JoinCrowd();
  Vec2 Shape() const;
  double EmissionEnd() const;
  Vec2 EmitterPositionAt(double moment) const;
  void PaintParticle(Painter& painter, std::uint64_t number, double birth) const;

  bool hasStarted = false;
  double startTime = 0;
  double stopTime = 0;
  std::uint64_t seed = 0;
  double shown = 1;  // The share of the particles that are drawn.
  std::vector<Footprint> footprints;
};

}  // namespace trellway
