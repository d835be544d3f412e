// The drawer at the editor's right edge: the build number, and copying one level onto another. It starts the load.
#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace trellway {

class Button;
class Text;
class Toggle;

class MapToolOptionMenu : public Component {
 public:
  // From the screen's right edge to the drawer's left one.
  static constexpr double kShownX = -159;
  static constexpr double kHiddenX = 34;

  void Start() override;

  void OnPressShowButton(bool show);
  void OnPressLevelCopy();
  void OnPressLevelPaste();

  Ref<Object> ViewPanel;
  Ref<Toggle> ToggleShowButton;
  Ref<Text> TextBuildNumber;
  Ref<Button> ButtonLevelPaste;

 private:
  void Paste();

  int clipBoardCopyLevel = 0;
  Tween slide;
};

}  // namespace trellway
