// Opens banners by type and counts the open ones.
#pragma once

#include "engine/singleton.h"
#include "shell/banners/banner.h"

namespace trellway {

enum class BannerType { BannerNone = -1, BannerUpdate = 0, GettingToken = 1, CompleteQuest = 2, Max = 3 };

// A type is served by the template that is registered under its name, such as "BannerUpdate".
class BannerManager : public MonoSingleton<BannerManager> {
 public:
  // Null for a type that has no template.
  Banner* Open(BannerType type);
  void Close() { --OpenedBannerCount; }

  Ref<Object> ParentPopupGroup;
  int OpenedBannerCount = 0;
};

}  // namespace trellway
