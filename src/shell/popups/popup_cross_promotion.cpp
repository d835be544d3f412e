#include "shell/popups/popup_cross_promotion.h"

#include "engine/draw/graphic.h"
#include "shell/popups/popup_manager.h"

namespace trellway {

void PopupCrossPromotion::Start() {
  // WIRE(services): when CM_main's isCrossPromotionSuceess is set, ImageBanner->sprite = its CM_LageBanner.
  if (ImageBanner->sprite) {
    PopupCombination::Start();
  } else {
    PopupManager::Instance()->Close(this);
  }
}

void PopupCrossPromotion::OnEventOK() {
  isPressDownloadButton = true;
  // WIRE(services): SendAppEventHalvexCrossPromotionConversionRate, close flag off, access "Corsspromotion Icon".
  PopupCombination::OnEventOK();
  // WIRE(services): Device().OpenUrl(CM_main's TargetAppUrl).
}

void PopupCrossPromotion::OnEventClose() {
  if (!isPressDownloadButton) {
    // WIRE(services): SendAppEventHalvexCrossPromotionConversionRate, close flag on, access "Corsspromotion Icon".
  }
  PopupCombination::OnEventClose();
}

}  // namespace trellway
