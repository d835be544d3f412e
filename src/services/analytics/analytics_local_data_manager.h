// The analytics counters that outlast a run, stored as JSON in the preferences.
#pragma once

#include "engine/singleton.h"

namespace trellway {

struct AnalyticsLocalData {
  int successiveWinCount = 0;
};

class AnalyticsLocalDataManager : public MonoSingleton<AnalyticsLocalDataManager> {
 public:
  static constexpr const char* PrefsKey = "Analytics";

  void Awake() override;
  void LateUpdate() override;

  // The data is written once, after this frame's updates.
  void Save() { dirty = true; }

  AnalyticsLocalData Data;

 private:
  bool dirty = false;
};

}  // namespace trellway
