// The tab of the level's four collect goals.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "level/level_limits.h"

namespace trellway {

class Image;
class InputField;
class Toggle;

class MapToolMainMenuCollect : public Component {
 public:
  struct Goal {
    Ref<Toggle> ToggleCollectBlock;
    Ref<Image> frame;
    Ref<Object> ImageBlock;
    Ref<InputField> InputCollectCount;
  };

  void Refresh();
  void Reset();

  void OnChangedToggleBlocks(int index);
  void OnPressSelectBlock(const std::string& code);
  void OnChangedInputText(int index);
  void OnPressControlCountButton(std::string_view buttonName);
  // Sets the goal's count to what the current sub-board holds.
  void OnPressCollectAutoSet(int index);

  std::array<Goal, LevelLimits::MaxCollect> goals;
  Ref<Object> ObjListSelectCollectBlock;
  Ref<Object> ObjListSelectRescueBear;

 private:
  static constexpr int kNone = -1;

  void Select(int index);

  int selectedBlockIndex = kNone;
};

}  // namespace trellway
