// Advertises another title of the maker, and closes at once when its banner has not arrived.
#pragma once

#include "shell/popups/popup_combination.h"

namespace trellway {

class SpriteGraphic;

class PopupCrossPromotion : public PopupCombination {
 public:
  void Start() override;
  void OnEventOK() override;
  void OnEventClose() override;

  Ref<SpriteGraphic> ImageBanner;

 private:
  bool isPressDownloadButton = false;
};

}  // namespace trellway
