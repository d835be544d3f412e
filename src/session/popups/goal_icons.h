// The goals of the level in play as popups list them: a bare icon at the start, an icon with its count after a loss.
#pragma once

#include <vector>

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"
#include "level/kinds/collect_block_type.h"

namespace trellway {

class Image;
class Text;

struct ShownGoal {
  CollectBlockType kind;
  int count;
  Sprite icon;
};

// The valid goals, in the level's order.
std::vector<ShownGoal> GoalsOfLevel();

// Goal pictures differ in size, so both kinds of entry fit theirs into the image that the template made.
class CollectBlockOnlyIcon : public Component {
 public:
  void SetData(CollectBlockType collectType, const Sprite& targetSprite);

  Ref<Image> ImageTarget;
};

class CollectBlockByGameOver : public Component {
 public:
  void SetData(CollectBlockType collectType, int remainCount, int targetCount, const Sprite& targetSprite);
  void UpdateTargetCount(int remainCount, int targetCount);
  void SetDataForTreasure(int remainCount, int targetCount);

  Ref<Image> ImageTarget;
  Ref<Object> ObjCheck;
  Ref<Text> TextTargetCount;
  Ref<Text> TextTreasureHeader;
};

}  // namespace trellway
