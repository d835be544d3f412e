#include "services/promotion/lu_cross_promotion_image.h"

#include "engine/draw/graphic.h"
#include "meta/lobby/scene_lobby.h"
#include "shell/scenes/scene_control_manager.h"

namespace trellway {

void LuCrossPromotionImage::Start() {
  auto* promotion = LuCrossPromotion::Instance();
  if (ActiveOrDeactiveObject) ActiveOrDeactiveObject->SetActive(promotion->IsEnable);
  promotion->AddObserver(this);
}

void LuCrossPromotionImage::SetImage() {
  if (ActiveOrDeactiveObject) ActiveOrDeactiveObject->SetActive(true);
  if (TargetImage) TargetImage->sprite = LuCrossPromotion::Instance()->GetTexture(Source);

  const auto* scenes = SceneControlManager::Instance();
  auto* lobby = dynamic_cast<SceneLobby*>(scenes->CurrentScene.Get());
  if (Source == LuXPMSource::Banner && lobby && !scenes->IsLoadingScene) lobby->CompletedLuCrossProtmotion();
}

}  // namespace trellway
