// Trial: one soak run's game. After each step it notes the state and throws if anything is wrong.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game_options.h"
#include "platform/files.h"
#include "soak/dice.h"
#include "soak/ledger.h"
#include "soak/soak.h"

namespace trellway {

class Driver;

class Trial {
 public:
  Trial(const SoakRun& run, std::vector<std::string>& transcript);
  ~Trial();

  // Starts from `options`, on the trial's own data folder. The preferences are written only for the first start.
  void Start();
  void Quit();
  Driver& Game() const { return *driver; }

  // Runs one of the driver's commands, which must succeed.
  void Do(const std::string& command);
  // The same for a command that may fail; says whether it succeeded.
  bool Try(const std::string& command);
  // For a step that is no command.
  void Note(std::string line);
  void Shot(const std::filesystem::path& file) const;

  const SoakRun run;
  Dice dice;
  GameOptions options;

 private:
  void Check();

  std::vector<std::string>& transcript;
  TemporaryFolder dataFolder;
  std::unique_ptr<Driver> driver;
  std::optional<Ledger> ledger;
};

// The bot's script (plays.cpp) and the monkey's (roaming.cpp).
void PlayLevels(Trial& trial);
void Roam(Trial& trial);

}  // namespace trellway
