#include "shell/popups/popup_app_quit.h"

#include "engine/draw/graphic.h"
#include "engine/world.h"
#include "shell/popups/popup_manager.h"

namespace trellway {
namespace {

void PromoteOrQuit() {
  // WIRE(services): ServerDataTable's EnableAndroidAppQuitCrossPromotionPopup is on, and CM_main's
  // isCrossPromotionSuceess is set and it holds CM_LageBanner.
  const bool promotes = false;
  if (promotes) {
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

void PopupAppQuit::OnEventAppQuitByBackButton() {
  PopupManager::Instance()->Close(this);
  PromoteOrQuit();
}

void PopupAppQuitCrossPromotion::Start() {
  // WIRE(services): when LuCrossPromotion IsEnable and IsCompleted, ImageCrossPromotion->sprite = GetTexture(Popup).
  if (!ImageCrossPromotion->sprite) World::Current().RequestQuit();
}

void PopupAppQuitCrossPromotion::OnEventOK() { World::Current().RequestQuit(); }

void PopupAppQuitCrossPromotion::OnPressDownload() {
  // WIRE(services): LuCrossPromotion's OnPressBanner(Popup).
}

}  // namespace trellway
