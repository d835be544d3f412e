// The row and column bombs, which sweep their line outwards from their cell.
#pragma once

#include "chips/chip.h"

namespace trellway {

class LineBomb : public Chip {
 public:
  void ShowCreateEffect() override;
  Routine DestroyChipFunction() override;

 protected:
  explicit LineBomb(ChipType type) {
    chipType = type;
    aniType = IdleAnimationType::ColorHVBomb;
  }
};

class ColorHBomb : public LineBomb {
 public:
  ColorHBomb() : LineBomb(ChipType::HBomb) {}
};

class ColorVBomb : public LineBomb {
 public:
  ColorVBomb() : LineBomb(ChipType::VBomb) {}
};

}  // namespace trellway
