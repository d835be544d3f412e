// BlockInterface: the base of every obstacle that stands on a cell.
#pragma once

#include <concepts>
#include <optional>
#include <string_view>

#include "chips/idle/animation_object.h"
#include "engine/scene/template.h"
#include "level/kinds/block_type.h"

namespace trellway {

class Slot;

class BlockInterface : public AnimationObject {
 public:
  // Whether each booster may act on the block's cell; the row and column boosters go by the candy pack.
  virtual bool EnableBoosterHammer() const = 0;
  virtual bool EnableBoosterCandyCrane() const = 0;
  virtual bool EnableBoosterCandyPack() const = 0;

  // Once, after `slot` is set.
  virtual void Initialize() = 0;
  // A hit from the chip or effect `fromCrushId`, or from its part `subId`.
  virtual void BlockCrush(int fromCrushId, int subId) = 0;
  // Whether a crush on a neighbouring cell hits this block.
  virtual bool CanBeCrushedByNearSlot() const = 0;
  // The hits that it has left; 0 for a kind that hits do not wear down.
  virtual int PresentLevel() const { return 0; }

  // Makes one from a template and puts it on the cell, named after the cell and of the template's kind unless `type`
  // says otherwise. It is still to be initialised.
  template <std::derived_from<BlockInterface> Block = BlockInterface>
  static Block* Place(std::string_view templateName, std::string_view namePrefix, Slot* cell,
                      std::optional<IBlockType> type = std::nullopt) {
    return dynamic_cast<Block*>(PlaceObject(templateName, namePrefix, cell, type));
  }

  // Marks the block as on its way out.
  void Crush();
  // Crushes it and gives the cell back to gravity. The kind then removes its own object.
  void LeaveSlot();

  // The crush effect out of the gameplay pool; null for a block that has none.
  Object* GetCrushPoolObject() const;
  void DespawnCrushPoolObject(Object* object, double despawnTime) const;

  void Awake() override;
  void OnDespawned() override;

  IBlockType blockType = IBlockType::None;
  bool destroying = false;
  Template PrefabCrushPoolObject;  // The name of a registered template, or none.
  Ref<Slot> slot;

 private:
  static BlockInterface* PlaceObject(std::string_view templateName, std::string_view namePrefix, Slot* cell,
                                     std::optional<IBlockType> type);
};

}  // namespace trellway
