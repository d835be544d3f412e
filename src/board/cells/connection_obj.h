// ConnectionObj: a marker on the milk's path that nothing crushes and that is collected when the milk reaches it.
#pragma once

#include "board/cells/block_interface.h"

namespace trellway {

class ConnectionObj : public BlockInterface {
 public:
  bool EnableBoosterHammer() const override { return false; }
  bool EnableBoosterCandyCrane() const override { return false; }
  bool EnableBoosterCandyPack() const override { return false; }
  void Initialize() override;
  void BlockCrush(int /*fromCrushId*/, int /*subId*/) override {}
  bool CanBeCrushedByNearSlot() const override { return false; }

  void Rescue();
};

}  // namespace trellway
