#include "services/promotion/cm_main.h"

#include <nlohmann/json.hpp>

#include "engine/scene/object.h"
#include "meta/lobby/scene_lobby.h"
#include "platform/http.h"
#include "platform/pictures.h"
#include "platform/settings.h"
#include "shell/scenes/scene_control_manager.h"
#include "shell/util/json_fields.h"

namespace trellway {

CM_main* CM_main::instance() {
  static Ref<CM_main> known;
  if (!known) known = FindComponent<CM_main>();
  if (!known) known = Object::Create("CallBannerInofo")->Add<CM_main>();
  return known;
}

std::string CM_main::BannerURL() { return ServiceUrl(GetSettings().bannerListHost, "/mobile_xpromo/list.php"); }

void CM_main::callAppInfo(const std::optional<std::string>& projectNameCode,
                          const std::optional<std::string>& displayForm, const std::optional<std::string>& platform) {
  HttpFields form;
  if (projectNameCode) form.emplace_back("from", *projectNameCode);
  if (displayForm) form.emplace_back("display", *displayForm);
  if (platform) form.emplace_back("platform", *platform);
  form.emplace_back("data", "json");
  Http().Send(HttpRequest::PostForm(BannerURL(), form),
              {this, [this](const HttpReply& reply) { OnListReceived(reply); }});
}

void CM_main::OnListReceived(const HttpReply& reply) {
  const auto list = nlohmann::json::parse(reply.body, nullptr, false);
  if (!reply.IsSuccess() || !list.is_array() || list.empty()) {
    isCrossPromotionSuceess = false;
    return;
  }
  ReadField(list.front(), "destination_app", TargetProjectCode);
  ReadField(list.front(), "store_url", TargetAppUrl);
  ReadField(list.front(), "icon_url", TargetSmallIconUrl);
  ReadField(list.front(), "image_url", TargetLargeBannerUrl);
  Http().Send(HttpRequest::Get(TargetLargeBannerUrl),
              {this, [this](const HttpReply& banner) { TakePicture(banner, CM_LageBanner); }});
  Http().Send(HttpRequest::Get(TargetSmallIconUrl), {this, [this](const HttpReply& icon) { OnIconReceived(icon); }});
}

void CM_main::OnIconReceived(const HttpReply& reply) {
  if (!TakePicture(reply, CM_SmallIcon)) return;
  auto* lobby = dynamic_cast<SceneLobby*>(SceneControlManager::Instance()->CurrentScene.Get());
  if (lobby) lobby->RefreshCrossPromotionIcon();
}

bool CM_main::TakePicture(const HttpReply& reply, Sprite& picture) {
  const Sprite received = reply.IsSuccess() ? DecodePicture(reply.body) : Sprite();
  if (received) picture = received;
  isCrossPromotionSuceess = static_cast<bool>(received);
  return isCrossPromotionSuceess;
}

}  // namespace trellway
