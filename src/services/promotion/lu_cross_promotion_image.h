// Shows one picture of the current promotion, and opens the promoted title's link when it is tapped.
#pragma once

#include "services/promotion/lu_cross_promotion.h"

namespace trellway {

class SpriteGraphic;

class LuCrossPromotionImage : public ILuCrossPromotionObserver {
 public:
  void Start() override;
  void SetImage() override;

  void OnPressDownloadButton() const { LuCrossPromotion::Instance()->OnPressBanner(Source); }

  // ---- Set by the template; the last two may be left out.
  LuXPMSource Source = LuXPMSource::Icon;
  Ref<Object> ActiveOrDeactiveObject;  // Shown only while the promotion is on, so it cannot hold this component.
  Ref<SpriteGraphic> TargetImage;
};

}  // namespace trellway
