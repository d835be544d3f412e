// The rainbow mixes that work on one colour: clearing it, or turning it into bombs.
#pragma once

#include <vector>

#include "chips/mixes/bomb_mix_effect.h"
#include "platform/audio/sound_manager.h"
#include "session/busy_hold.h"

namespace trellway {

// Holds the board still, and hums, while it works through its targets.
class RainbowColorMixEffect : public BombMixEffect {
 public:
  // However the mix ends, its sound and its spinning rainbow end with it.
  void OnDisable() override;

 protected:
  enum class Among { AllChips, OrdinaryChips };

  void ShowRainbow();
  void StartSounds();
  // The cells of the target colour, or of the most frequent one when there is none, in random order.
  std::vector<Ref<Slot>> FindTargets(Among among) const;
  // Lets the drops go first.
  void Finish(const Blast& blast, BusyHold& dropLock);

 private:
  SoundSource loopSound;
  Ref<Object> rainbow;
};

// A rainbow bomb that was swapped with an ordinary chip, or crushed: a spark flies to every chip of one colour.
class RainbowChipMixEffect : public RainbowColorMixEffect {
 public:
  void StartMixEffect() override { StartRoutine(MixEffect()); }
  void StartMixEffectWithoutRainbowEffect() { StartRoutine(MixEffectWithoutRainbowEffect()); }
  // It never settles: counting as a falling chip is how it keeps the board busy.
  void Update() override {}

 private:
  Routine MixEffect();
  Routine MixEffectWithoutRainbowEffect();
  // Returns how long the spark flies.
  double ThrowSpark(const Blast& blast, const Slot* target);
};

// A rainbow bomb with a bomb: one colour turns into such bombs, and then all of that kind go off.
class RainbowBombMixEffect : public RainbowColorMixEffect {
 public:
  explicit RainbowBombMixEffect(Powerup bomb) : targetBomb(bomb) {}

  void StartMixEffect() override { StartRoutine(MixEffect()); }

 private:
  Routine MixEffect();
  bool MakesLineBombs() const { return targetBomb == Powerup::ColorHBomb || targetBomb == Powerup::ColorVBomb; }
  bool IsTargetKind(ChipType type) const;

  Powerup targetBomb;
};

}  // namespace trellway
