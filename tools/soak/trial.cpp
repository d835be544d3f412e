/*
 * Runs the game for one trial and checks it after each command. Start must come before Do and Try,
 * which use the driver that Quit destroys; a restart is Quit and then Start. A command is noted
 * before it runs, and Check then adds the events and the state to the same transcript.
 */
#include "soak/trial.h"

#include <cstdio>

#include <fmt/core.h>

#include "drive/commands.h"
#include "drive/driver.h"
#include "editor/map_tool_manager.h"
#include "engine/diagnostics/failure.h"
#include "platform/platform.h"

namespace trellway {
namespace {

void RefuseFailures() {
  if (FailureCount() > 0) throw DriverError(fmt::format("the game counted {} failures; see the log", FailureCount()));
}

}  // namespace

// Adding the kind lets the same seed start each kind from a different number.
Trial::Trial(const SoakRun& run, std::vector<std::string>& transcript)
    : run(run), dice(RandomSource(run.seed).Next() + static_cast<int>(run.kind)), transcript(transcript) {
  options.settings.dataDir = dataFolder.Path();
}

// Defined here, where Driver is a complete type, as unique_ptr needs to delete it.
Trial::~Trial() = default;

void Trial::Start() {
  Note("start");
  options.seed = dice.Next();
  driver = std::make_unique<Driver>(options);
  options.prefs.clear();
  driver->Step();
  ledger.emplace();
  Check();
}

void Trial::Quit() {
  Note("quit");
  // The game goes first, so that failures counted during its shutdown are refused too.
  driver.reset();
  RefuseFailures();
}

void Trial::Do(const std::string& command) {
  Note(command);
  const std::string reply = RunCommand(*driver, command);
  if (!reply.starts_with(R"({"ok":true)")) throw DriverError(fmt::format("{}: {}", command, reply));
  Check();
}

bool Trial::Try(const std::string& command) {
  Note(command);
  const std::string reply = RunCommand(*driver, command);
  const bool isDone = reply.starts_with(R"({"ok":true)");
  if (!isDone) Note("  " + reply);
  Check();
  return isDone;
}

void Trial::Note(std::string line) {
  if (run.isTraced) {
    fmt::print("{}\n", line);
    // Flushed at once, or a crash could lose the lines that led to it.
    std::fflush(stdout);
  }
  transcript.push_back(std::move(line));
}

void Trial::Shot(const std::filesystem::path& file) const {
  if (driver) driver->Shot(file);
}

void Trial::Check() {
  // The editor sends no analytics, but the books need their reasons there too: a test play spends boosters and coins.
  // Nothing else reads the flag.
  MapToolManager::IsMapTool = false;
  const std::vector<AppEvent> events = Platform::Current().social.analytics.Take();
  for (const AppEvent& event : events) Note("  " + event.ToJson());
  // Noted ahead of the checks below, so a fault they find still has its state in the transcript.
  Note("  " + RunCommand(*driver, "state"));
  RefuseFailures();
  if (ledger) ledger->Audit(events);
}

}  // namespace trellway
