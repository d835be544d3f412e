// InGameUIBoosterUsingGuide: while it is shown, explains the armed booster and keeps the others from being pressed.
#pragma once

#include <array>
#include <vector>

#include "data/booster_type.h"
#include "engine/draw/sprite.h"
#include "engine/scene/object.h"

namespace trellway {

class Button;
class Image;
class Text;

class InGameUIBoosterUsingGuide : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  // In the order of the bar.
  void RegistBoosterButton(Button* boosterButton);
  void TurnOnOnlyOneBoosterUI(int uiIndex);
  void SetIconImage(BoosterType boosterType);
  void SetIconOn() { EnableIcon(true); }
  void SetIconOff() { EnableIcon(false); }
  void SetBackGroundOn() { bg->SetActive(true); }
  void SetBackGroundOff() { bg->SetActive(false); }

  // ---- Set by the template
  Ref<Object> bg;
  Ref<Object> boardTopLocalPositionAboutGuide;  // The guide reaches down to it.
  Ref<Image> boosterIcon;
  Ref<Image> boosterIconShadow;
  Ref<Object> circle;  // Goes round the armed button.
  Ref<Text> textGuide;
  std::array<Sprite, kBoosterKinds> SpriteBoosterIcon;

 private:
  void EnableIcon(bool isOn);

  std::vector<Ref<Button>> boosterButtons;
};

}  // namespace trellway
