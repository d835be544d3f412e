// Two components for effect templates, which put particle systems into a drawing layer as the object starts.
#pragma once

#include "engine/draw/graphic.h"

namespace trellway {

// For the particle system on its own object.
class ParticleEffect : public Component {
 public:
  void Start() override;

  SortingLayer sortingLayer = SortingLayer::GameEffect;
  int sortingOrder = 0;
  bool killAfterLifetime = true;  // Destroys the object once its particles are over; not for pooled ones.

 private:
  Routine Kill(double seconds);
};

// For every active particle system on its object and below.
class ParticleEffectIncChildren : public Component {
 public:
  void Start() override;

  SortingLayer sortingLayer = SortingLayer::GameEffect;
  int sortingOrder = 0;
};

}  // namespace trellway
