// The client of the maker's promotion service: asks which title to promote, and fetches and keeps its pictures.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/singleton.h"

namespace trellway {

struct HttpReply;

// The places in which a promotion is shown.
enum class LuXPMSource { Icon, Banner, Popup };

struct LuCPData_ImageInfo {
  int app_id = 0;
  std::string url;  // A file name is appended to it.
  std::string icon_name;
  std::string banner_name;
  std::string front_popup_name;
};

struct LuCPData_DataVersion {
  int table_version = 0;
};

struct LuCPData {
  int show_on = 0;
  LuCPData_DataVersion data_version;
  std::string xpm_url;  // The promoted title's link.
  LuCPData_ImageInfo xpm_image_info;
};

class ILuCrossPromotionObserver : public Component {
 public:
  // The pictures are there, as far as they could be fetched.
  virtual void SetImage() = 0;
};

class LuCrossPromotion : public MonoSingleton<LuCrossPromotion> {
 public:
  void Update() override;

  void LoadData();
  // It is called once, in the first frame in which the promotion is on and complete.
  void AddObserver(ILuCrossPromotionObserver* observer);
  // No sprite until it is loaded.
  Sprite GetTexture(LuXPMSource source) const { return textures.at(static_cast<std::size_t>(source)); }
  // Opens the promoted title's link, tagged with this title and the place that was tapped.
  void OnPressBanner(LuXPMSource source) const;

  bool IsReady() const { return IsEnable && IsCompleted; }

  bool IsEnable = false;
  bool IsCompleted = false;

 private:
  void OnInfoReceived(const HttpReply& reply);
  Routine LoadImages(LuCPData_ImageInfo images);

  std::optional<LuCPData> data;
  std::array<Sprite, 3> textures;
  std::vector<Ref<ILuCrossPromotionObserver>> listObserver;
};

// The least that a scene needs to show promotions.
class LuCrossPromotionDemo : public Component {
 public:
  void Start() override { LuCrossPromotion::Instance()->LoadData(); }
};

}  // namespace trellway
