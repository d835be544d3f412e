// Takes the engine's log to standard error for as long as it lives, and remembers the latest lines.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace trellway {

class LogOutput {
 public:
  // `level` is the least that is printed; everything is remembered.
  explicit LogOutput(const std::string& level);
  ~LogOutput();

  // Oldest first, each with its line break; 0 asks for all that are kept.
  std::vector<std::string> RecentLines(std::size_t count = 0) const;

 private:
  struct Sinks;
  std::unique_ptr<Sinks> sinks;
};

}  // namespace trellway
