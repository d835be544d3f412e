// InGameUICollectBlock: one goal in the HUD: its icon, the number still to collect and a check mark once it is met.
#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"
#include "level/kinds/collect_block_type.h"

namespace trellway {

class Image;
class Text;

class InGameUICollectBlock : public Component {
 public:
  void SetData(CollectBlockType type, int count, const Sprite& targetSprite);
  void UpdateTargetCount(int count);
  void Reset();

  // Set by the template.
  Ref<Image> ImageTarget;
  Ref<Object> ObjCheck;
  Ref<Text> TextTargetCount;

 private:
  void ShowCount(int count);

  CollectBlockType collectType = CollectBlockType::Null;
  int targetCount = 0;
};

}  // namespace trellway
