#include "services/promotion/lu_cross_promotion.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/diagnostics/log.h"
#include "platform/http.h"
#include "platform/pictures.h"
#include "platform/preferences.h"
#include "platform/services/device.h"
#include "services/picture_cache.h"
#include "services/voskel_game_settings.h"
#include "shell/util/json_fields.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

using nlohmann::json;

constexpr char kLocalImageFiles[] = "LocalImageFiles";
constexpr std::size_t kMostFilesPerPlace = 10;

struct Place {
  std::string LuCPData_ImageInfo::* fileName;
  const char* cacheList;
  const char* linkTag;
};

// By LuXPMSource.
constexpr std::array kPlaces = {
    Place{&LuCPData_ImageInfo::icon_name, "listIcon", "icon"},
    Place{&LuCPData_ImageInfo::banner_name, "listBanner", "banner"},
    Place{&LuCPData_ImageInfo::front_popup_name, "listPopup", "front_popup"},
};

std::optional<LuCPData> ParseInfo(const std::string& body) {
  json record = json::parse(body, nullptr, false);
  if (!record.is_object()) return std::nullopt;
  LuCPData info;
  ReadField(record, "show_on", info.show_on);
  ReadField(record, "xpm_url", info.xpm_url);
  ReadField(record["data_version"], "table_version", info.data_version.table_version);
  const json& images = record["xpm_image_info"];
  ReadField(images, "app_id", info.xpm_image_info.app_id);
  ReadField(images, "url", info.xpm_image_info.url);
  ReadField(images, "icon_name", info.xpm_image_info.icon_name);
  ReadField(images, "banner_name", info.xpm_image_info.banner_name);
  ReadField(images, "front_popup_name", info.xpm_image_info.front_popup_name);
  return info;
}

// The names of the cached files, in a list for each place, oldest first. Whatever is damaged is left out.
json LoadLocalImageFiles() {
  json stored = Utils::JsonToDict(Prefs().GetString(kLocalImageFiles));
  json lists;
  for (const Place& place : kPlaces) {
    json& list = lists[place.cacheList] = json::array();
    for (const json& name : stored[place.cacheList]) {
      if (name.is_string() && PictureCache::Accepts(name.get<std::string>())) list.push_back(name);
    }
  }
  return lists;
}

void KeepImage(const Place& place, const std::string& name, std::string_view bytes) {
  if (!PictureCache::Store(name, bytes)) return LogError("The promotion picture {} could not be kept", name);
  json lists = LoadLocalImageFiles();
  json& list = lists[place.cacheList];
  if (list.size() >= kMostFilesPerPlace) {
    if (list.front() != name) PictureCache::Remove(list.front().get<std::string>());
    list.erase(0);
  }
  list.push_back(name);
  Prefs().SetString(kLocalImageFiles, lists.dump());
}

}  // namespace

void LuCrossPromotion::LoadData() {
  const HttpFields form = {{"app_key", VoskelGameSettings::LuCrossPromotionAppID()},
                           {"device", "aos"},
                           {"country_code", Prefs().GetString("CountryCode")}};
  Http().Send(HttpRequest::PostForm(ServiceUrl(GetSettings().promotionHost, "/xpm/get_xpm_info"), form),
              {this, [this](const HttpReply& reply) { OnInfoReceived(reply); }});
}

void LuCrossPromotion::OnInfoReceived(const HttpReply& reply) {
  if (reply.IsSuccess()) data = ParseInfo(reply.body);
  if (reply.IsSuccess() && data) {
    IsEnable = data->show_on == 1;
    if (IsEnable) {
      StartRoutine(LoadImages(data->xpm_image_info));
      return;
    }
  }
  IsCompleted = true;
}

Routine LuCrossPromotion::LoadImages(LuCPData_ImageInfo images) {
  for (std::size_t i = 0; i < kPlaces.size(); ++i) textures[i] = PictureCache::Load(images.*kPlaces[i].fileName);

  for (std::size_t i = 0; i < kPlaces.size(); ++i) {
    const std::string name = images.*kPlaces[i].fileName;
    if (textures[i] || !PictureCache::Accepts(name)) continue;
    const HttpCall download = Http().Send(HttpRequest::Get(images.url + name));
    while (!download.IsDone()) co_await NextFrame();
    if (download.Reply().IsSuccess()) textures[i] = DecodePicture(download.Reply().body);
    if (textures[i]) KeepImage(kPlaces[i], name, download.Reply().body);
  }
  IsCompleted = true;
}

void LuCrossPromotion::AddObserver(ILuCrossPromotionObserver* observer) {
  // While the promotion is off nobody is served, and each lobby would leave its observer behind.
  std::erase(listObserver, nullptr);
  if (std::ranges::count(listObserver, observer, &Ref<ILuCrossPromotionObserver>::Get) == 0) {
    listObserver.emplace_back(observer);
  }
}

void LuCrossPromotion::Update() {
  if (!IsReady()) return;
  for (const auto& observer : std::exchange(listObserver, {})) {
    if (observer) observer->SetImage();
  }
}

void LuCrossPromotion::OnPressBanner(LuXPMSource source) const {
  if (!data || data->xpm_url.empty()) return;
  const auto place = static_cast<std::size_t>(source);
  Device().OpenUrl(fmt::format("{0}&psid={1}&psn={1}&pssid={2}&pssn={2}", data->xpm_url,
                               VoskelGameSettings::LuCrossPromotionAppID(),
                               place < kPlaces.size() ? kPlaces[place].linkTag : ""));
}

}  // namespace trellway
