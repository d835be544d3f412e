/*
 * Instantiates the template named after the type and counts it; the banner's own CloseBanner
 * lowers the count again.
 */
#include "shell/banners/banner_manager.h"

#include "engine/scene/template.h"
#include "shell/util/enum_name.h"

namespace trellway {

Banner* BannerManager::Open(BannerType type) {
  if (!HasTemplate(EnumName(type))) return nullptr;
  ++OpenedBannerCount;
  return Instantiate<Banner>(EnumName(type), ParentPopupGroup);
}

}  // namespace trellway
