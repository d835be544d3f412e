/*
 * Decides what follows when the user agrees to leave: a last popup with a promotion, or the end of
 * the app. Both handlers of the first popup end in PromoteOrQuit, which asks for the promotion
 * only if the server data allows it and a large banner is at hand.
 */
#include "shell/popups/popup_app_quit.h"

#include "data/server_data_table.h"
#include "engine/draw/graphic.h"
#include "engine/scene/world.h"
#include "services/promotion/cm_main.h"
#include "services/promotion/lu_cross_promotion.h"
#include "shell/popups/popup_manager.h"

namespace trellway {
namespace {

void PromoteOrQuit() {
  if (ServerDataTable::Instance()->EnableAndroidAppQuitCrossPromotionPopup &&
      CM_main::instance()->LargeBannerToShow()) {
    PopupManager::Instance()->Open(PopupType::PopupAppQuitCrossPromotion);
  } else {
    World::Current().RequestQuit();
  }
}

}  // namespace

void PopupAppQuit::OnEventOK() {
  Popup::OnEventOK();
  PromoteOrQuit();
}

// Unlike OnEventOK, this plays no click and does not run the opener's action.
void PopupAppQuit::OnEventAppQuitByBackButton() {
  PopupManager::Instance()->Close(this);
  PromoteOrQuit();
}

void PopupAppQuitCrossPromotion::Start() {
  const auto* promotion = LuCrossPromotion::Instance();
  if (promotion->IsReady()) ImageCrossPromotion->sprite = promotion->GetTexture(LuXPMSource::Popup);
  if (!ImageCrossPromotion->sprite) World::Current().RequestQuit();
}

// The base handler is not called, so neither the closing nor the opener's action takes place
// before the quit request.
void PopupAppQuitCrossPromotion::OnEventOK() { World::Current().RequestQuit(); }

void PopupAppQuitCrossPromotion::OnPressDownload() { LuCrossPromotion::Instance()->OnPressBanner(LuXPMSource::Popup); }

}  // namespace trellway
