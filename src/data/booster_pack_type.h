// The booster packs that are sold for money. A pack's name is part of the preference key that marks it as bought.
#pragma once

namespace trellway {

enum class BoosterPackType {
  CandyPack,
  Hammer,
  HBomb,
  VBomb,
  ChristmasPack_1,
  ChristmasPack_2,
  ValentinePack_1,
  ValentinePack_2,
  CandyPack2,
};

}  // namespace trellway
