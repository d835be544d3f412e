// The client of the older banner-list service: keeps the link, icon and banner of the first title on the list.
#pragma once

#include <optional>
#include <string>

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace trellway {

struct HttpReply;

class CM_main : public Component {
 public:
  static CM_main* instance();
  static std::string BannerURL();

  // A value that is absent is not sent.
  void callAppInfo(const std::optional<std::string>& projectNameCode, const std::optional<std::string>& displayForm,
                   const std::optional<std::string>& platform);

  // No sprite unless the last reply was a success.
  Sprite SmallIconToShow() const { return isCrossPromotionSuceess ? CM_SmallIcon : Sprite(); }
  Sprite LargeBannerToShow() const { return isCrossPromotionSuceess ? CM_LageBanner : Sprite(); }

  std::string TargetProjectCode;
  std::string TargetAppUrl;
  std::string TargetSmallIconUrl;
  std::string TargetLargeBannerUrl;
  Sprite CM_SmallIcon;
  Sprite CM_LageBanner;
  bool isCrossPromotionSuceess = false;  // Of the two pictures, the one that arrives later decides.

 private:
  void OnListReceived(const HttpReply& reply);
  void OnIconReceived(const HttpReply& reply);
  bool TakePicture(const HttpReply& reply, Sprite& picture);
};

}  // namespace trellway
