// What two bombs set off: a square, a sweep three lines wide, or a cross.
#pragma once

#include "chips/blast.h"
#include "chips/mixes/bomb_mix_effect.h"

namespace trellway {

// Two area bombs: five by five cells at once.
class SimpleSimpleMixEffect : public BombMixEffect {
 public:
  void StartMixEffect() override { StartRoutine(MixEffect()); }

 private:
  Routine MixEffect();
};

// An area bomb with a line bomb.
class WideSweepMixEffect : public BombMixEffect {
 public:
  void StartMixEffect() override { StartRoutine(MixEffect()); }

 protected:
  explicit WideSweepMixEffect(bool alongRow) : isRow(alongRow) {}

 private:
  Routine MixEffect();

  bool isRow;
};

class SimpleHBombMixEffect : public WideSweepMixEffect {
 public:
  SimpleHBombMixEffect() : WideSweepMixEffect(true) {}
};

class SimpleVBombMixEffect : public WideSweepMixEffect {
 public:
  SimpleVBombMixEffect() : WideSweepMixEffect(false) {}
};

// Two line bombs, or the end of a candy that carried one: a whole row and a whole column.
class HVBombMixEffect : public BombMixEffect {
 public:
  void StartMixEffect() override { StartRoutine(MixEffect()); }

 private:
  Routine MixEffect();
  Routine RemoveHLine(Blast blast) { return Sweep(blast, kRowSweep); }
  Routine RemoveVLine(Blast blast) { return Sweep(blast, kColumnSweep); }
  Routine Sweep(Blast blast, SweepLine line);
};

}  // namespace trellway
