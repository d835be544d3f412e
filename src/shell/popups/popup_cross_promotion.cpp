/*
 * Shows the promotion only if a large banner is there, and reports whether the user followed it or
 * dismissed it. The two handlers share isPressDownloadButton, so that one popup does not report
 * both.
 */
#include "shell/popups/popup_cross_promotion.h"

#include "engine/draw/graphic.h"
#include "platform/services/device.h"
#include "services/analytics/app_event_manager.h"
#include "services/promotion/cm_main.h"
#include "shell/popups/popup_manager.h"

namespace trellway {
namespace {

constexpr char kAccessedBy[] = "Corsspromotion Icon";  // As the receiving side spells it.

}  // namespace

void PopupCrossPromotion::Start() {
  ImageBanner->sprite = CM_main::instance()->LargeBannerToShow();
  if (ImageBanner->sprite) {
    PopupCombination::Start();
  } else {
    // Closing through the manager skips OnEventClose, so a popup without a banner reports no
    // dismissal and runs no close action.
    PopupManager::Instance()->Close(this);
  }
}

void PopupCrossPromotion::OnEventOK() {
  // If holdEventOK keeps the popup open, a close can still follow; the flag stops it from counting
  // as a dismissal.
  isPressDownloadButton = true;
  AppEventManager::Instance()->SendAppEventHalvexCrossPromotionConversionRate(/*isClose=*/false, kAccessedBy);
  PopupCombination::OnEventOK();
  Device().OpenUrl(CM_main::instance()->TargetAppUrl);
}

void PopupCrossPromotion::OnEventClose() {
  if (!isPressDownloadButton) {
    AppEventManager::Instance()->SendAppEventHalvexCrossPromotionConversionRate(/*isClose=*/true, kAccessedBy);
  }
  PopupCombination::OnEventClose();
}

}  // namespace trellway
