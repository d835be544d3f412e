// Says why a level cannot be played, naming the level, the field and the cell at fault.
#pragma once

#include <stdexcept>

namespace trellway {

class LevelFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace trellway
