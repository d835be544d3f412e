// BombMixEffect: the table of what two swapped specials set off, and the base of those effects.
#pragma once

#include "chips/chip.h"

namespace trellway {

// Two chip kinds in either order.
struct BombPair {
  ChipType a = ChipType::None;
  ChipType b = ChipType::None;

  bool CompareTo(ChipType pa, ChipType pb) const { return (a == pa && b == pb) || (a == pb && b == pa); }
  bool operator==(const BombPair& other) const { return CompareTo(other.a, other.b); }
};

struct Blast;

// A mix stands in its cell as a chip that has no kind and can be neither crushed, matched nor moved.
class BombMixEffect : public Chip {
 public:
  BombMixEffect() { destroyable = false; }

  static bool ContainsPair(ChipType pa, ChipType pb) { return ContainsPair({pa, pb}); }
  static bool ContainsPair(BombPair pair);
  // Starts the pair's effect in `slot`, the cell that was swapped into. Both chips have been hidden by now.
  static void Mix(ChipType pa, ChipType pb, SlotForChip* slot, SlotForChip* slotFrom, int targetId, int subId,
                  Side swapDirection);

  // A mix of that kind as the cell's chip, at its centre and not yet started.
  template <class Kind = BombMixEffect>
  static Kind* SpawnIn(Slot* cell, SpawnStringBlockType kind) {
    return dynamic_cast<Kind*>(Place(cell, kind));
  }

  void OnSpawned() override;
  // It settles like any new chip, but stays where it is.
  void Update() override;
  virtual void StartMixEffect() {}
  // Once the pattern is over, frees the swap's two cells and returns the mix to its pool.
  Routine DestroyChipFunction() override;

  int targetId = kNoColor;    // The colour it works on.
  int subId = kNoColor;       // The other chip's colour.
  BombPair swapped;           // The kinds of the two specials, the one whose colour is `id` first when both are bombs.
  bool destroingLock = true;  // Set until the pattern is over.

 protected:
  // Takes over from the swap, which has paused gravity into both of its cells.
  virtual void BeginFromSwap(Side swapDirection, Slot* cell, Slot* from);
  // Moves to its cell, marks the board as busy, and gives the crush that goes out from there in the mix's colours.
  Blast BeginPattern();
  // Ends the pattern and releases the mix.
  void Release();
  struct Look {
    std::string_view sprite;  // Such as "candy_row", to be coloured.
    int color;
  };
  // The effect stands in for the swapped specials with pictures of bombs, which keep the looks of their last use
  // when pooled: each picture of a bomb, in tree order, takes the next of `looks`, and the last holds for the rest.
  static void PaintSpecials(Object* effect, std::initializer_list<Look> looks);
  // The picture of a bomb of that kind.
  static std::string_view SpriteOf(ChipType kind);

 private:
  static BombMixEffect* Place(Slot* cell, SpawnStringBlockType kind);

  static inline Ref<Slot> lockGravitySlot;
  static inline Ref<Slot> lockGravitySlotFrom;
};

}  // namespace trellway
