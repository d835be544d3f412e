// The in-game console for developers: the recent log, options and a bug report.
#pragma once

#include <string>

#include "engine/event.h"

namespace trellway {

class DebugConsoleService {
 public:
  virtual ~DebugConsoleService() = default;

  // From now on F12 opens and closes it.
  virtual void Start() = 0;
  virtual void AddOption(std::string label, Owned<> action) = 0;
};

DebugConsoleService& DebugConsole();

}  // namespace trellway
