// The debug console as a sheet; its bug report is a file in the data folder.
#pragma once

#include <filesystem>

#include "platform/log_output.h"
#include "platform/services/debug_console.h"

namespace trellway {

class Sheet;

class ConsoleStandin : public DebugConsoleService {
 public:
  ConsoleStandin(const LogOutput& log, const std::filesystem::path& dataDir)
      : log(log), reportFile(dataDir / "bug-report.txt") {}

  void Start() override { started = true; }
  void AddOption(std::string label, Owned<> action) override { options.emplace_back(std::move(label), action); }

  bool IsStarted() const { return started; }
  void Update();

 private:
  void Open();
  void WriteBugReport();

  const LogOutput& log;
  std::filesystem::path reportFile;
  std::vector<std::pair<std::string, Owned<>>> options;
  bool started = false;
  Ref<Sheet> sheet;
};

}  // namespace trellway
