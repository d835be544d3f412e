// Compares the app's version with the one on its store page, and shows the update banner when the store's is newer.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace trellway {

class MarketVersionChecker : public Component {
 public:
  enum class VersionState { None = 0, OldVersion = 1, EqualMarketVersion = 2 };

  void Initialize();
  std::optional<std::string> GetStoreVersion() const { return storeVersion; }
  void versionReady(std::string version);

  VersionState CurrentVersionState = VersionState::None;

 private:
  void UpdateVersionState();

  std::string appBundleId;
  std::string currentVersion;
  std::optional<std::string> storeVersion;
};

}  // namespace trellway
