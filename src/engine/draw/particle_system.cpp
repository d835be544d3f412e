#include "engine/draw/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/painter.h"
#include "engine/per_run.h"
#include "engine/random.h"
#include "engine/screen.h"
#include "engine/time.h"

namespace trellway {
namespace {

// What particles cost a software renderer, in screens of blending: a little for the corners of each, and the screen
// that each covers at its largest. Once many large soft ones overlap, more of them add nothing that the eye can tell,
// so one-off systems keep a tally of what those still playing spend, and a system of large particles that starts while
// the tally is high draws only the share of them that still fits the budget. Small particles, the sparks, shards and
// confetti that show where each blast was, cost chiefly their corners. Once hundreds of them fly, each new system of
// them draws a share that shrinks as the crowd grows, so that every blast still throws some.
constexpr double kParticleScreens = 1.0 / 500;
constexpr double kLargeParticleScreens = 1.0 / 50;
constexpr double kCrowdScreens = 3;
constexpr double kCrowdParticles = 400;

struct Crowding {
  double end;
  double screens;
  double particles;
};

PerRun<std::vector<Crowding>> crowd;

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings) : settings(std::move(settings)) {}

void ParticleSystem::Play() {
  hasStarted = true;
  startTime = Time::Now() + settings.delay;
  stopTime = HUGE_VAL;
  seed = Random::Looks().Next();
  footprints.clear();
  shown = 1;
  if (!settings.loop) JoinCrowd();
}

void ParticleSystem::JoinCrowd() {
  const Vec2 scale = glm::abs(Owner()->WorldScale());
  const Vec2 shape = Shape();
  const double width = settings.size.max * std::max(settings.endScale, 1.0);
  // However far a particle reaches beyond the screen, it covers no more than all of it.
  const double cover =
      std::min(width * width * shape.y * scale.x * scale.y / (Screen::Width() * Screen::Height()), 1.0);
  const double lifetime = settings.lifetime.max;
  const double particles = settings.burst + settings.rate * std::min(settings.duration, lifetime);
  const double cost = particles * (kParticleScreens + cover);

  const double now = Time::Now();
  std::erase_if(*crowd, [&](const Crowding& other) { return other.end <= now; });
  Crowding spent{};
  for (const Crowding& other : *crowd) {
    spent.screens += other.screens;
    spent.particles += other.particles;
  }
  if (settings.givesWay && cost > 0) {
    if (cover >= kLargeParticleScreens) {
      shown = Clamp01((kCrowdScreens - spent.screens) / cost);
    } else if (spent.particles + particles > kCrowdParticles) {
      shown = kCrowdParticles / (spent.particles + particles);
    }
  }
  const double emitting = settings.rate > 0 ? settings.duration : 0;
  if (shown > 0) crowd->push_back({startTime + emitting + lifetime, cost * shown, particles * shown});
}

// Of a particle one unit wide.
Vec2 ParticleSystem::Shape() const {
  return settings.sprite ? settings.sprite.Size() / settings.sprite.Size().x : Vec2(1);
}

void ParticleSystem::Stop() { stopTime = std::min(stopTime, Time::Now()); }

bool ParticleSystem::IsPlaying() const {
  return hasStarted && IsActiveAndEnabled() && Time::Now() - startTime < EmissionEnd() + settings.lifetime.max;
}

void ParticleSystem::OnEnable() {
  Clear();
  if (settings.playOnAwake) Play();
}

// In seconds since the start.
double ParticleSystem::EmissionEnd() const {
  return std::min(stopTime - startTime, settings.loop ? HUGE_VAL : settings.duration);
}

void ParticleSystem::LateUpdate() {
  if (!settings.staysBehind || !IsPlaying()) return;
  const double now = Time::Now() - startTime;
  while (footprints.size() > 1 && footprints[1].time < now - settings.lifetime.max)
    footprints.erase(footprints.begin());
  if (footprints.empty() || footprints.back().time < now) footprints.push_back({now, Owner()->Position()});
}

Vec2 ParticleSystem::EmitterPositionAt(double moment) const {
  const auto next = std::ranges::upper_bound(footprints, moment, {}, &Footprint::time);
  if (next == footprints.end()) return Owner()->Position();
  if (next == footprints.begin()) return next->position;
  const Footprint& last = *std::prev(next);
  return Lerp(last.position, next->position, (moment - last.time) / (next->time - last.time));
}

void ParticleSystem::Paint(Painter& painter) const {
  if (!IsPlaying()) return;
  const double now = Time::Now() - startTime;
  const double oldest = std::max(now - settings.lifetime.max, 0.0);
  // Calls `emit` with the number and time of each beat of that period whose particles may still be alive.
  const auto forEachBeat = [&](double period, auto emit) {
    for (auto beat = static_cast<std::uint64_t>(std::ceil(oldest / period));; ++beat) {
      const double birth = static_cast<double>(beat) * period;
      if (birth > now || birth >= EmissionEnd()) return;
      emit(beat, birth);
    }
  };
  if (settings.burst > 0 && settings.duration > 0) {
    const auto count = static_cast<std::uint64_t>(settings.burst);
    forEachBeat(settings.duration, [&](std::uint64_t pass, double birth) {
      for (std::uint64_t i = 0; i < count; ++i) PaintParticle(painter, ~(pass * count + i), birth);
    });
  }
  if (settings.rate > 0) {
    forEachBeat(1 / settings.rate, [&](std::uint64_t number, double birth) { PaintParticle(painter, number, birth); });
  }
}

void ParticleSystem::PaintParticle(Painter& painter, std::uint64_t number, double birth) const {
  if (shown < 1 && RandomSource(~seed + number).Value() >= shown) return;
  RandomSource chance(RandomSource(seed + number).Next());
  const auto draw = [&](const Spread& spread) { return chance.Between(spread.min, spread.max); };
  const double age = Time::Now() - startTime - birth;
  const double life = age / draw(settings.lifetime);
  if (!(life < 1)) return;

  const double direction = draw(settings.direction);
  const double coasted = settings.drag > 0 ? (1 - std::exp(-settings.drag * age)) / settings.drag : age;
  const Vec2 birthplace{chance.Between(-0.5, 0.5), chance.Between(-0.5, 0.5)};
  const double radius = draw(settings.radius);
  const Vec2 position = birthplace * settings.area + Heading(direction) * (radius + draw(settings.speed) * coasted) -
                        Vec2{0, settings.gravity * age * age / 2};
  const double firstTurn = draw(settings.rotation) + (settings.faceDirection ? direction : 0);
  const double turn = firstTurn + draw(settings.spin) * age;
  const double width = draw(settings.size) * Lerp(1, settings.endScale, life);
  const Vec2 shape = Shape();

  Color tint = settings.colors.empty() ? kWhite : settings.colors[chance.Next() % settings.colors.size()];
  if (life < settings.fadeIn) tint.a *= static_cast<float>(life / settings.fadeIn);
  if (1 - life < settings.fadeOut) tint.a *= static_cast<float>((1 - life) / settings.fadeOut);

  Affine emitter = Owner()->WorldTransform();
  if (settings.staysBehind) emitter.origin = EmitterPositionAt(birth);
  const Affine toWorld = emitter.After(Affine::Pose(position, turn, shape * width));
  std::array<DrawVertex, 4> corners;
  std::ranges::transform(CornersOf(Painter::kWholeSprite), corners.begin(),
                         [&](const Vec2& uv) { return DrawVertex{toWorld.Apply(uv - Vec2(0.5)), uv, tint}; });
  painter.WorldQuad(settings.sprite, corners, settings.blend);
}

}  // namespace trellway
