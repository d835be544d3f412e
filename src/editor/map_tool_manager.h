// The level editor's process-wide manager.
#pragma once

#include "engine/singleton.h"

namespace trellway {

class MapToolManager : public MonoSingleton<MapToolManager> {
 public:
  // True while the editor runs, its test plays included; analytics then send nothing.
  static inline PerRun<bool> IsMapTool;
};

}  // namespace trellway
